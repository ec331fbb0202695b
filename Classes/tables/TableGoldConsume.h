#pragma once

#include "tables/SerialTable.h"

// goldconsume.tab: daily reset and money-purchase prices by ordinal.
class CTableGoldConsume : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
