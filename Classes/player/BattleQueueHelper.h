#pragma once

#include <map>
#include <vector>

#include "UI/framework/UIManager.h"

// The line-ups the player has saved on the server, as lists of card ids by number, and the
// number in use. Numbers 1 to 10 are the ordinary line-ups that the home panel cycles
// through, 11 the PvP defence, 13 the crusade and 14 the PvP challenge line-up; 12 is
// accepted but never used. An entry of 0 is an empty place. Main thread only.
class CBattleQueueHelper
{
public:
    static constexpr int MIN_INDEX = 1;
    static constexpr int MAX_INDEX = 14;
    static constexpr int MAX_NORMAL_INDEX = 10;
    static constexpr int PVP_DEFENCE_INDEX = 11;
    static constexpr int CRUSADE_INDEX = 13;
    static constexpr int PVP_CHALLENGE_INDEX = 14;

    CBattleQueueHelper();
    ~CBattleQueueHelper();

    // Ignored outside 1 to 14.
    void SetNowBattleQueueIndex(int nIndex);
    int GetNowBattleQueueIndex() const { return m_nNowIndex; }

    // Stores a copy as line-up n (1 to 14), creating or replacing it.
    void SetBattleQueue(int nIndex, const std::vector<int>& vCardIds);
    // Entry i of line-up n; 0 when either is out of range or absent.
    int GetBattleQueueCardItemID(int nIndex, int i) const;
    // The non-zero entries of line-up n.
    int GetBattleQueueSize(int nIndex) const;
    // The combat value of the owned cards among the first five entries.
    int GetQueueCombatValueById(int nIndex) const;
    // A card's id changes when it advances.
    void ChangeCardItemId(int nOldId, int nNewId);

    // The leader, then the owned cards of its element, then those of elements 1, 2 and 3 in
    // that order, each group in the order of ids. Nothing when the leader is not owned.
    void SortBattleQueue(std::vector<int>& vOut, const std::vector<int>& vCardIds, int nLeaderId) const;

    // The number to switch to from the current one: the home panel cycles 1 to 10 plainly,
    // other screens skip empty line-ups.
    int GetNextBattleQueueIndex(EUIType eScreen, bool bForward) const;
    // Opens the screen that goes with the current number.
    void ShowBattleQueueCallbackUI() const;

    // Current number 1, nothing saved.
    void BattleHelperClear();

private:
    static bool IsIndex(int nIndex) { return nIndex >= MIN_INDEX && nIndex <= MAX_INDEX; }
    bool HasCard(int nIndex) const;

    int m_nNowIndex;
    std::map<int, std::vector<int>> m_mapQueues;
};
