#pragma once

#include "tables/SerialTable.h"

// ItemQuality.tab: the colour that draws the names of items and equipment of each quality.
class CTableNameQuality : public CSerialTable
{
public:
    static constexpr int WHITE = 0xFFFFFF;

    CTableBaseInfo* ReadRow() override;

    // Red in the low byte, then green, then blue; white when the quality has no row.
    int GetNameColor(int nNameQuality) const;
};
