#pragma once

#include "tables/SerialTable.h"

// lotteryrare.tab: the cards of the spinning treasure-box draw.
class CTableBoxRandom : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
