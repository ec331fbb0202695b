#pragma once

#include "tables/SerialTable.h"

// Reads cardjinjie.tab under table 9: each row completes the card record of its id with
// its advancement, split, merge and evolution needs. It keeps no record of its own.
class CTableCardAdvanceData : public CSerialTable
{
public:
    CTableBaseInfo* ReadRow() override;
};
