#pragma once

#include "tables/SerialTable.h"

// final.tab: the level bands of the boss tournament.
class CTableFinalData : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
