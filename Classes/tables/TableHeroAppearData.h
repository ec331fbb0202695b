#pragma once

#include "tables/SerialTable.h"

// moveui.tab: the hero show-in moves.
class CTableHeroAppearData : public CSerialTable
{
public:
    static constexpr int MOVE_COUNT = 6;

    CTableBaseInfo* ReadRow() override;
};
