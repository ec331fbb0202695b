#pragma once

#include <functional>
#include <vector>

class CCardData;
class CCardListItemUI;
class CSetBattlePickUI;

namespace engine
{
class ListView;
class Widget;
}

// Card lists of the card screens and pickers, with the shared card-list rows they reuse.
class CCardUIHelper
{
public:
    static constexpr int POOL_SIZE = 50;
    static constexpr float RELEASE_STEP = 0.5f;

    // Makes the pool of rows.
    CCardUIHelper();
    ~CCardUIHelper();
    CCardUIHelper(const CCardUIHelper&) = delete;
    CCardUIHelper& operator=(const CCardUIHelper&) = delete;

    // Every frame, from the game-logic root: while the pool is being released, frees one
    // row every half second, up to the pool's last entry.
    void OnFrameMove(float dt);

    // Stops a release under way and makes a new row in every empty pool entry.
    void CreateItemUI();
    // Starts freeing the pool.
    void ReleaseItemUI();
    bool IsReleasing() const { return m_bReleasing; }
    // Pool entries, freed ones included; a list longer than the pool grows it.
    int GetPoolSize() const { return static_cast<int>(m_vPool.size()); }
    // The pooled row; null for a freed entry or outside the pool.
    CCardListItemUI* GetPoolItem(int i) const;
    // Rows the last layout filled.
    int GetRowsInUse() const { return m_nRowsInUse; }

    // Builds the list of the kind (1 card bag, 2 leader picker, 3 member picker, 9 feeding
    // list) with the element filter and lays it out in its screen (the feeding list goes out
    // row by row with "CardAddExp_PushItem"); any other kind does nothing. True.
    bool RefreshCardList(int nKind, int nFilter);
    int GetListKind() const { return m_nListKind; }
    // The current list laid out again in the leader or member picker; false without it.
    bool ShowSetLeaderInfoUI();
    bool ShowSetMemberInfoUI();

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
    // Unticks every half of the rows in use and makes the card the leader.
    void AfterClickLeaderButton(int nCardId);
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

    // The element filter of the card bag (1, 2 or 3 one element, 7 all); the bag writes it
    // and the pickers leave it alone.
    int m_eCardProperty = 7;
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
    // The pooled row of the index, made when missing (beyond the pool as well).
    CCardListItemUI* UseRow(int i);
    void FillPackage();
    // The leader (kind 2) or member (kind 3) picker of that class; null otherwise.
    static CSetBattlePickUI* FindPicker(int nKind);
    void FillPicker(int nKind);
    void FillFeeding();
    // The member picker's marks of one half from the current choice.
    void DrawMemberHalf(CCardListItemUI* pRow, int nSide, int nCardId);
    void RedrawMemberMarks();
    static void DeleteRow(CCardListItemUI* pRow);
    // Lays the cards out two per row from row nRow on, an odd last card leaving the right half
    // hidden; each row's root goes into vItems, then afterRow (when given) sees the row. The
    // row after the last one used.
    int LayOutRows(const std::vector<int>& vCards, int nRow, std::vector<engine::Widget*>& vItems,
                   const std::function<void(CCardListItemUI*, int, int)>& fillHalf,
                   const std::function<void(CCardListItemUI*)>& afterRow = nullptr);
    // Makes the list show exactly the items, in order.
    static void SetListItems(engine::ListView* pList, const std::vector<engine::Widget*>& vItems);

    std::vector<CCardListItemUI*> m_vPool;
    int m_nRowsInUse = 0;
    bool m_bReleasing = false;
    float m_fReleaseTime = 0.0f;

    std::vector<int> m_vCardList;
    std::vector<int> m_vChipList;
    std::vector<int> m_vCallList;
    int m_aSelect[SELECT_COUNT] = {};
    int m_nListKind = 0;
};
