#pragma once

#include <cstdint>
#include <string>

// One row of an arena ranking page.
struct ArenaRankBaseData
{
    uint64_t m_nPlayerId = 0;
    int m_nArenaPoint = 0;
    std::string m_strName;
    int m_nRank = 0; // from 0; 99 stands for "not ranked"
};
