#pragma once

#include "tables/SerialTable.h"

// taskexp.tab: task exp by player level.
class CTableTaskExp : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
