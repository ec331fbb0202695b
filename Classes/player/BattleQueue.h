#pragma once

#include <map>

class CCardData;

// The line-up in use: which card stands at each line-up position (1 to 6) for the next or
// current fight. It does not own the cards. Main thread only.
class CBattleQueue
{
public:
    static constexpr int MIN_POS = 1;
    static constexpr int MAX_POS = 6;
    static constexpr int MAX_OWN_POS = 5; // the player's own cards; 6 is the friend helper's

    CBattleQueue() = default;

    // Sets the card's battle health and slot, then maps it unless the position is taken.
    void SetBattleCardParam(int nPos, CCardData* pCard);
    // The owned card with that card id, for positions 1 to 6.
    void SetBattleCardParam(int nPos, int nCardId);
    // The card leaves the fight state and the line-up.
    void RemoveBattleCardParam(int nPos);
    CCardData* GetBattleCardData(int nPos) const;

    // Positions 1 to 5 only.
    bool CheckInBattleQueue(int nCardId) const;
    int GetQueueLeaderShip() const;
    int GetQueueCombatValue() const;

    // Forgets every mapping; the cards are untouched.
    void ClearBattleQueue();
    // Every card leaves the fight state, then every mapping goes.
    void ResetQueue();
    // Maps a helper's card with its battle health but without a battle slot.
    void InitFriendCard(int nPos, CCardData* pCard);

    const std::map<int, CCardData*>& GetQueueMap() const { return m_mapQueue; }

private:
    static bool IsPos(int nPos) { return nPos >= MIN_POS && nPos <= MAX_POS; }

    std::map<int, CCardData*> m_mapQueue;
};
