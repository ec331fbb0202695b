#pragma once

#include <map>
#include <vector>

#include "battle/MobParam.h"

// The client copy of what the server sent for the fight in progress: each round's monsters
// with their drops, the player's cards, and what the last victory granted. Main thread only.
class CClientBattleCache
{
public:
    CClientBattleCache() = default;

    // A round already stored keeps its list.
    void AddIndexParam(int nRound, const std::vector<MobParam>& vMobs);
    // False, and the output untouched, for a round that is not stored.
    bool GetIndexParam(int nRound, std::vector<MobParam>& vMobs) const;
    // A plain monster (no level, stars, equipment or drops) at the end of the round.
    void AppendParam(int nRound, int nPos, int nCardId);

    // The drops of the round's first monster at that place; an empty list when there is none.
    const std::vector<DropParam>& GetDropItemID(int nRound, int nPos) const;
    int GetDropCardNums(int nRound, int nPos) const;
    int GetDropItemNums(int nRound, int nPos) const;
    std::vector<int> GetDropCardItemID(int nRound, int nPos) const;
    std::vector<int> GetDropItemItemID(int nRound, int nPos) const;

    // The player's cards in the fight, one per line-up position.
    void AddAttackParam(const MobParam& param);
    MobParam* GetAttackParam(int nPos);
    void ResetAttackQueue();
    // The fighters become the cards at line-up positions 1 to 5.
    void SetPlayerWithBattleQueue();

    // Forgets the rounds and the stars won; the drops won stay.
    void ResetFubenParam();
    void ClearBattleCache();

    int GetRoundCount() const { return static_cast<int>(m_mapRounds.size()); }

    // What the last victory granted: written by the victory replies, read by the result screen.
    std::vector<DropParam>& GetDropWon() { return m_vDropWon; }
    int GetStarWon() const { return m_nStarWon; }
    void SetStarWon(int nStars) { m_nStarWon = nStars; }

private:
    const MobParam* FindMob(int nRound, int nPos) const;
    std::vector<int> DropIds(int nRound, int nPos, int nType) const;

    std::map<int, std::vector<MobParam>> m_mapRounds;
    std::vector<DropParam> m_vDropWon;
    const std::vector<DropParam> m_vNoDrop{};
    int m_nStarWon = 0;
    std::map<int, MobParam> m_mapFighters;
};
