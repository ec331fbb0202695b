#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/InterruptTable.h"

// scenedate.tab: the dungeon and activity stages.
class CTableFubenBase : public CInterruptTable
{
public:
    CTableBaseInfo* ReadRow() override;

    // "|"-separated initial bead odds; the values are replaced only when there are seven.
    static bool ParseBeadInitRatio(std::string_view cell, std::vector<int16_t>& vOdds);
};
