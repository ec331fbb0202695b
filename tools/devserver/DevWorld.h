#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace devserver
{

// One stage the development server fights: its monsters round by round and what a win gives.
struct SDevStage
{
    int nId = 0;
    int nChapter = 0;
    int nStamina = 0;
    std::vector<std::vector<std::pair<int, int>>> vRounds; // (monster id, place) per round
    int nStars = 0;
    int nExp = 0;
    int nGold = 0;
    int nDropItem = 0; // 0: none
};

struct SDevCard
{
    int nId = 0;
    int nLevel = 0;
    int nStars = 0;
};

// The development server's world as its file describes it: ports, the sample player and the
// stage fights.
struct SDevWorld
{
    int nHttpPort = 0;
    int nGamePort = 0;
    std::string strServerName;
    int nWorldId = 0;

    uint64_t uPlayerId = 0;
    int nRoleId = 0;
    std::string strRoleName;
    int nLevel = 1;
    int nExp = 0;
    int nStamina = 0;
    int nStaminaSeconds = 0;
    uint64_t uGold = 0;
    int nRune = 0;
    int nVip = 0;
    int nTutorialStep = 0;
    std::vector<SDevCard> vCards;
    std::vector<std::pair<int, int>> vLineUp; // (card id, position)
    std::vector<SDevStage> vStages;

    const SDevStage* FindStage(int nStage) const;
};

// Reads the world file; false with the reason ("FILE:LINE: what") when it cannot be read.
bool LoadDevWorld(const std::string& strPath, SDevWorld& world, std::string& strError);

} // namespace devserver
