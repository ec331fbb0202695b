#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "UI/social/FriendListItemUI.h"
#include "player/CardData.h"
#include "social/FriendInfo.h"

namespace engine
{
class ListView;
}

// What the after-fight hint offers: the helper is a friend (1) or not (2).
enum HintAddFriendType : int
{
    HintAddFriendType_IsFriend = 1,
    HintAddFriendType_NotFriend = 2,
};

// The friend store: friends, applications and fight-helper candidates, their sort and
// paging, the stamina gifts and, for a helped fight, the stage being prepared, the chosen
// helper, one helper card refilled for each such fight, whether that card stands in the
// fight's line-up, and the friend points the fight earned. Main thread only.
class CFriendHelper
{
public:
    static constexpr int HELPER_CANDIDATE_COUNT = 130;
    static constexpr int PAGE_ROWS = 15;

    CFriendHelper();
    ~CFriendHelper();
    CFriendHelper(const CFriendHelper&) = delete;
    CFriendHelper& operator=(const CFriendHelper&) = delete;

    // The record with that player id, or null.
    CFriendInfo* GetFriendInfo(uint64_t uPlayerId) const;
    CFriendInfo* GetFriendApplyInfo(uint64_t uPlayerId) const;
    // The candidate with that player id (never for id 0), or null.
    CFriendInfo* GetFriendHelpFight(uint64_t uPlayerId) const;
    // The candidate record at that index, or null past the end.
    CFriendInfo* GetFriendHelpFight(int nIndex) const;
    // Appends a record the store then owns; a null record is refused.
    bool AddFriend(CFriendInfo* pInfo);
    bool AddFriendApply(CFriendInfo* pInfo);
    // Deletes the record with that id; true when found.
    bool RemoveFriend(uint64_t uPlayerId);
    bool RemoveFriendApply(uint64_t uPlayerId);
    // Deletes every friend (application) and zeroes the pending application count.
    void FriendClear();
    void FriendApplyClear();
    void PlayerHelpFightDataClear();
    int GetFriendNum() const { return static_cast<int>(m_vFriends.size()); }
    int GetFriendApplyCount() const { return static_cast<int>(m_vApplies.size()); }
    const std::vector<CFriendInfo*>& GetFriends() const { return m_vFriends; }

    // Friends with a waiting gift first (higher offered first), then those not given to.
    void SortFriendList();
    // Empty records last, then not helped today, friends, higher helper rank.
    void PlayerHelpFightSort();

    // The page count of n records, at least 1, and the page that a page asked for becomes
    // (below 1 the last, past the end the first).
    static int PageCount(int nCount);
    static int WrapPage(int nPage, int nCount);
    // One page of friends (1) or applications (2) into the friend screen's list.
    void RefreshFriendListData(int nPage, Friend_List_Type eType);
    // One page of the first nCount candidates into the helper screen's list.
    void RefreshFriendHelpFightData(int nPage, int nCount, Friend_List_Type eType);
    // Redraws the row that shows that friend.
    void RefreshFriendListItem(uint64_t uPlayerId);
    int GetFriendListPage() const { return m_nFriendListPage; }
    CFriendListItemUI* GetListItem(int nIndex) const;

    // Stamina gifts from a friend row: the request leaves only within today's counts and
    // for a friend of the store that can give or has a gift waiting.
    bool GiveFriendThew(uint64_t uPlayerId);
    bool TakeFriendThew(uint64_t uPlayerId);

    // The stage a helper is being chosen for, and the element of its first boss.
    void SetFuBenId(int nStage) { m_nFuBenId = nStage; }
    int GetFuBenId() const { return m_nFuBenId; }
    void SetBossProperty(int nElement) { m_nBossProperty = nElement; }
    int GetBossProperty() const { return m_nBossProperty; }
    // Candidates of the last helper list.
    void SetHelpFightNum(int nCount) { m_nHelpFightNum = nCount; }
    int GetHelpFightNum() const { return m_nHelpFightNum; }

    // The chosen helper; 0 is a fight without one.
    void SetHelpedFightFriend(uint64_t uPlayerId) { m_uHelpedFightFriend = uPlayerId; }
    uint64_t GetHelpedFightFriend() const { return m_uHelpedFightFriend; }
    // Refills the helper card when the card table has the card id; the card, or null.
    CCardData* AddFriendCard(int nCardId, int nLevel, int nStars);
    // The helper card once it holds a card; null before.
    CCardData* GetFriendCard();
    void SetInFightBattle(bool bIn) { m_bInFightBattle = bIn; }
    bool GetInFightBattle() const { return m_bInFightBattle; }

    void SetGetFriendPoint(unsigned int uPoints) { m_uGetFriendPoint = uPoints; }
    unsigned int GetGetFriendPoint() const { return m_uGetFriendPoint; }
    // The friend shown on the friend information screen.
    void SetFriendInfoDBId(uint64_t uPlayerId) { m_uFriendInfoDBId = uPlayerId; }
    uint64_t GetFriendInfoDBId() const { return m_uFriendInfoDBId; }
    // The friend or applicant whose removal, acceptance or refusal waits for the server.
    void SetDeleteFriendApplyDBId(uint64_t uPlayerId) { m_uDeleteFriendApplyDBId = uPlayerId; }
    uint64_t GetDeleteFriendApplyDBId() const { return m_uDeleteFriendApplyDBId; }
    // Pending friend applications.
    void SetFriendApplyNum(int nCount) { m_nFriendApplyNum = nCount; }
    int GetFriendApplyNum() const { return m_nFriendApplyNum; }
    // The player's own signature as last confirmed.
    void SetPersonalityName(const std::string& strText) { m_strPersonalityName = strText; }
    const std::string& GetPersonalityName() const { return m_strPersonalityName; }

    // The friend-point text of a helper: configuration string 42 split at "|", entry 1 for a
    // friend and 0 otherwise; empty with fewer than two entries.
    std::string GetCanGetFriendPoint(bool bFriend);
    // The element that counters a boss element: 1 gives 3, 2 gives 1, 3 gives 2, others 0.
    static int PropertyOpposite(int nElement);

    // After a helped fight: the add-friend hint (screen 67) for the chosen helper.
    void HintFriendProcess();
    void RefreshHintAddFriendUI(HintAddFriendType eType, unsigned int uPoints);
    // The hint was left after a reply: back to the stage's screen unless the friend screen is
    // current. The chosen helper is forgotten, so a later fight carries none.
    void AfterHintAddFriend();

private:
    // Draws records (page - 1) * 15 onwards, below nCount, into the rows and the list view.
    void FillPage(engine::ListView* pList, EUIType eOwner, const std::vector<CFriendInfo*>& vRecords,
                  int nCount, int nPage, Friend_List_Type eType);
    static CFriendInfo* Find(const std::vector<CFriendInfo*>& vRecords, uint64_t uPlayerId);
    static bool Remove(std::vector<CFriendInfo*>& vRecords, uint64_t uPlayerId);
    static void Clear(std::vector<CFriendInfo*>& vRecords);

    std::vector<CFriendListItemUI*> m_vListItems;
    std::vector<CFriendInfo*> m_vFriends;
    std::vector<CFriendInfo*> m_vApplies;
    std::vector<CFriendInfo*> m_vHelpFight;
    int m_nFuBenId = 0;
    int m_nFriendApplyNum = 0;
    uint64_t m_uHelpedFightFriend = 0;
    CCardData m_FriendCard;
    unsigned int m_uGetFriendPoint = 0;
    int m_nHelpFightNum = 0;
    std::string m_strPersonalityName;
    uint64_t m_uFriendInfoDBId = 0;
    uint64_t m_uDeleteFriendApplyDBId = 0;
    std::vector<std::string> m_vFriendPointText;
    bool m_bFriendPointTextRead = false;
    bool m_bInFightBattle = false;
    int m_nFriendListPage = 1;
    int m_nBossProperty = 0;
};
