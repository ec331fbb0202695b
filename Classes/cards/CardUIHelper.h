#pragma once

#include <vector>

class CCardData;

// Card lists of the card screens and pickers, with the shared card-list rows they reuse.
class CCardUIHelper
{
public:
    CCardUIHelper() = default;

    // Every frame, from the game-logic root: while the shared rows are being released,
    // frees them one by one.
    void OnFrameMove(float dt);

    // Makes sure the shared card-list rows exist and stops a release under way.
    void CreateItemUI();
    // Starts freeing the shared rows, a few each frame.
    void ReleaseItemUI();

    // The element filter of the card lists: 1, 2 or 3 one element, 7 all.
    void SetCardProperty(int nFilter) { m_nCardProperty = nFilter; }
    int GetCardProperty() const { return m_nCardProperty; }
    // The list of the picker about to be shown (1 card bag, 2 leader picker, 3 member
    // picker, 9 feeding list) with the filter; the picker draws it when shown. True.
    bool RefreshCardList(int nKind, int nFilter);
    int GetListKind() const { return m_nListKind; }

    // The list of the last build, in its order.
    const std::vector<int>& GetCardList() const { return m_vCardList; }
    // Card bag only: cards not owned, by their share of the merge chips held, and those whose
    // chips suffice.
    const std::vector<int>& GetChipList() const { return m_vChipList; }
    const std::vector<int>& GetCallList() const { return m_vCallList; }
    // Held merge chips per 100 needed; 0 for a need of 0 or no record.
    static float ChipRatio(int nCardId);
    // Owned cards by level, then stars, then card id, all descending; cards not owned drop.
    static void SortCardByLevel(std::vector<int>& vCardIds);

    // --- the line-up pickers' choice: the leader, then four members (0 empty)

    static constexpr int SELECT_COUNT = 5;
    int GetSelect(int i) const { return i >= 0 && i < SELECT_COUNT ? m_aSelect[i] : 0; }
    void AfterClickLeaderButton(int nCardId) { m_aSelect[0] = nCardId; }
    // Adds the card to the first empty member entry, or removes it from every entry; never
    // the leader. False.
    bool AfterClickMemberButton(int nCardId, bool bAdd);
    // Every entry is taken.
    bool ForbiddenChickItem() const;
    // Writes the choice into the line-up in use and the saved line-up, and sends it; prompt
    // 44 and false without a leader. The member version leaves the leader as it stands.
    bool AfterClickSetLeader();
    bool AfterClickSetMember();
    // The members ordered by element: the leader's first, then 1, 2, 3; members not owned
    // drop, and all drop when the leader is not owned.
    void SortBattleQueue();
    bool CheckOutSameCardItemID(int nCardId) const;
    // The owned card can take no more experience at the player's level.
    static bool CardMaxLevel(int nCardId);
    static bool CardMaxLevel(const CCardData* pCard);

    // The screen that opened the picker (155 the crusade ready screen offers grades above 2
    // only); -1 for none.
    int m_eOpenUIType = -1;

private:
    // Kinds 2 and 3: the choice from positions 1 to 5, then the list.
    void BuildQueueList(int nKind, int nFilter);
    // Kinds 1 and 9: the line-up's cards, then every other owned card.
    void BuildOwnedList(int nFilter);
    void BuildChipLists(int nFilter);
    bool WriteMembers();

    std::vector<int> m_vCardList;
    std::vector<int> m_vChipList;
    std::vector<int> m_vCallList;
    int m_aSelect[SELECT_COUNT] = {};
    int m_nCardProperty = 7;
    int m_nListKind = 0;
};
