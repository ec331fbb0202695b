#pragma once

#include "tables/SerialTable.h"

// buff.tab: the buffs that skills lay on cards.
class CTableBuff : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
