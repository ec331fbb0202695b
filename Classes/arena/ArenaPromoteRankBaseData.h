#pragma once

#include <cstdint>
#include <string>

// One row of the promotion ranking that a race result carries.
struct ArenaPromoteRankBaseData
{
    int m_nRank = 0; // from 0
    int m_nArenaPoint = 0;
    std::string m_strName;
    uint64_t m_nPlayerId = 0;
};
