#pragma once

#include <cstdint>
#include <string>

// One row of the PvP ranking (reply 30212) or of the battle reports (30213), handed to the
// ranking screen for the length of one dispatch. Fields a reply does not set stay 0.
struct SPVPRankInfo
{
    int nHeadCardId = 0;
    std::string strName;
    unsigned char byWon = 0;      // reports: the player won
    unsigned char byAttacker = 0; // reports: the player attacked
    int nRankChange = 0;          // reports: rank before minus rank after
    uint64_t uTime = 0;           // reports: the fight's Unix time
    int nRank = 0;                // 0-based: the row's rank, or the rank after the fight
    int nHeadStar = 0;
    unsigned char byRankUp = 0; // reports: the rank rose
    int nFight = 0;             // ranking
    int nLevel = 0;
    uint64_t uPlayerId = 0; // the row's player, or the other party of the fight
};
