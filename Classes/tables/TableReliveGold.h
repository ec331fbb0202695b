/*
 * Declares a table that reads one price per row.
 */
#pragma once

#include "tables/SerialTable.h"

// revive_needgold.tab: revive prices.
class CTableReliveGold : public CSerialTable
{
public:
    // Null when the id is 0.
    CTableBaseInfo* ReadRow() override;
};
