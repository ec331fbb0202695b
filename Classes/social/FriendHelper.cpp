/*
 * Keeps the friends, the applications and a fixed pool of fight helpers, and draws them page by
 * page into two screens through one shared set of row items. Reply handlers fill and sort the
 * lists first and then ask for a redraw, since the drawing code reads them as they stand. The
 * lists own their records, so removing or clearing ends the life of pointers handed out earlier.
 * Stamina gifts are checked here before a request goes out, and the hint shown after a helped
 * fight starts and ends here.
 */
#include "social/FriendHelper.h"

#include <algorithm>

#include "engine/ListView.h"

#include "Support/Log.h"
#include "Support/Utility.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryHelper.h"
#include "UI/social/FriendHelpFightUI.h"
#include "UI/social/FriendListUI.h"
#include "UI/social/HintAddFriendUI.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "shop/ThewHelper.h"
#include "social/FriendSend.h"
#include "tables/ConfigMgr.h"

namespace
{
void Prompt(EPrompt eId, const CFormatArgs& vecArgs = CFormatArgs())
{
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(eId, vecArgs);
}

void DebugLog(const char* szText)
{
    if (Log* pLog = Logic() != nullptr ? Logic()->GetLog() : nullptr)
        pLog->WriteDebugLog(std::string(szText));
}

CFriendSend* Sender()
{
    return GameNet() != nullptr ? GameNet()->GetFriendSend() : nullptr;
}
} // namespace

// Row items and helper records are created once and reused. The pool has its full size from the
// start, so the reply handler can write to positions without adding records.
CFriendHelper::CFriendHelper()
{
    for (int i = 0; i < PAGE_ROWS; ++i)
        m_vListItems.push_back(new CFriendListItemUI());
    m_vHelpFight.reserve(HELPER_CANDIDATE_COUNT);
    for (int i = 0; i < HELPER_CANDIDATE_COUNT; ++i)
        m_vHelpFight.push_back(new CFriendInfo());
}

CFriendHelper::~CFriendHelper()
{
    // Row items are given up through release(), the plain records below through delete.
    for (CFriendListItemUI* pItem : m_vListItems)
        pItem->release();
    Clear(m_vFriends);
    Clear(m_vApplies);
    Clear(m_vHelpFight);
}

CFriendInfo* CFriendHelper::Find(const std::vector<CFriendInfo*>& vRecords, uint64_t uPlayerId)
{
    for (CFriendInfo* pInfo : vRecords)
    {
        if (pInfo->GetPlayerId() == uPlayerId)
            return pInfo;
    }
    return nullptr;
}

// Deletes the first record with this id and returns at once, because erase() makes the iterator
// useless for going on. False means the id was not found.
bool CFriendHelper::Remove(std::vector<CFriendInfo*>& vRecords, uint64_t uPlayerId)
{
    for (auto it = vRecords.begin(); it != vRecords.end(); ++it)
    {
        if ((*it)->GetPlayerId() == uPlayerId)
        {
            delete *it;
            vRecords.erase(it);
            return true;
        }
    }
    return false;
}

void CFriendHelper::Clear(std::vector<CFriendInfo*>& vRecords)
{
    for (CFriendInfo* pInfo : vRecords)
        delete pInfo;
    // Without this the vector would keep pointers to deleted records.
    vRecords.clear();
}

CFriendInfo* CFriendHelper::GetFriendInfo(uint64_t uPlayerId) const
{
    return Find(m_vFriends, uPlayerId);
}

CFriendInfo* CFriendHelper::GetFriendApplyInfo(uint64_t uPlayerId) const
{
    return Find(m_vApplies, uPlayerId);
}

CFriendInfo* CFriendHelper::GetFriendHelpFight(uint64_t uPlayerId) const
{
    // An unused pool record has id 0, so a search for 0 would return an empty helper instead of
    // none.
    return uPlayerId != 0 ? Find(m_vHelpFight, uPlayerId) : nullptr;
}

CFriendInfo* CFriendHelper::GetFriendHelpFight(int nIndex) const
{
    // The bound is the pool's size, not the number of helpers received, so a valid position may
    // still hold an empty record.
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vHelpFight.size()))
        return nullptr;
    return m_vHelpFight[nIndex];
}

// Takes ownership of the record. Duplicates are not checked, so adding an id twice leaves two
// records, of which Find returns the first.
bool CFriendHelper::AddFriend(CFriendInfo* pInfo)
{
    if (pInfo == nullptr)
        return false;
    m_vFriends.push_back(pInfo);
    return true;
}

bool CFriendHelper::AddFriendApply(CFriendInfo* pInfo)
{
    if (pInfo == nullptr)
        return false;
    m_vApplies.push_back(pInfo);
    return true;
}

bool CFriendHelper::RemoveFriend(uint64_t uPlayerId)
{
    return Remove(m_vFriends, uPlayerId);
}

bool CFriendHelper::RemoveFriendApply(uint64_t uPlayerId)
{
    return Remove(m_vApplies, uPlayerId);
}

void CFriendHelper::FriendClear()
{
    Clear(m_vFriends);
    // Set the new application count after this call, or it is lost.
    m_nFriendApplyNum = 0;
}

void CFriendHelper::FriendApplyClear()
{
    Clear(m_vApplies);
    m_nFriendApplyNum = 0;
}

// Empties the records in place; deleting them would break the access by position.
void CFriendHelper::PlayerHelpFightDataClear()
{
    for (CFriendInfo* pInfo : m_vHelpFight)
        pInfo->Clear();
}

void CFriendHelper::SortFriendList()
{
    // Friends with a waiting gift come first, then those not yet given one. Offered 1, given 1
    // precedes offered 0, given 0. Equal friends may land in any order, as std::sort is not
    // stable.
    std::sort(m_vFriends.begin(), m_vFriends.end(),
              [](const CFriendInfo* pA, const CFriendInfo* pB)
              {
                  if (pA->GetOffered() != pB->GetOffered())
                      return pA->GetOffered() > pB->GetOffered();
                  return pA->GetGiven() < pB->GetGiven();
              });
}

// Orders by filled before unused, then fewer helps, then friends, then higher rank. A stranger
// with 0 helps and rank 10 thus precedes a friend with 1 help and rank 90.
void CFriendHelper::PlayerHelpFightSort()
{
    std::sort(m_vHelpFight.begin(), m_vHelpFight.end(),
              [](const CFriendInfo* pA, const CFriendInfo* pB)
              {
                  const bool bEmptyA = pA->GetPlayerId() == 0;
                  const bool bEmptyB = pB->GetPlayerId() == 0;
                  // The two differ here, so B being empty means A is filled and goes first.
                  if (bEmptyA != bEmptyB)
                      return bEmptyB;
                  if (pA->GetHelpedToday() != pB->GetHelpedToday())
                      return pA->GetHelpedToday() < pB->GetHelpedToday();
                  if (pA->IsFriend() != pB->IsFriend())
                      return pA->IsFriend();
                  return pA->GetHelperRank() > pB->GetHelperRank();
              });
}

// Rounds up, and an empty list still has one page. With 5 rows a page, 11 records give (11 + 4) /
// 5 = 3 pages.
int CFriendHelper::PageCount(int nCount)
{
    return nCount <= 0 ? 1 : (nCount + PAGE_ROWS - 1) / PAGE_ROWS;
}

// Paging runs in a circle: with 3 pages, page 0 becomes 3 and page 4 becomes 1.
int CFriendHelper::WrapPage(int nPage, int nCount)
{
    const int nPages = PageCount(nCount);
    if (nPage < 1)
        return nPages;
    if (nPage > nPages)
        return 1;
    return nPage;
}

CFriendListItemUI* CFriendHelper::GetListItem(int nIndex) const
{
    return nIndex >= 0 && nIndex < PAGE_ROWS ? m_vListItems[nIndex] : nullptr;
}

// Any type but the applications shows the friends. The friend page is remembered before the screen
// is looked up, so it is kept even while the screen is closed.
void CFriendHelper::RefreshFriendListData(int nPage, Friend_List_Type eType)
{
    const std::vector<CFriendInfo*>& vRecords = eType == Friend_List_Type_Apply ? m_vApplies : m_vFriends;
    if (eType == Friend_List_Type_Friend)
        m_nFriendListPage = nPage;
    const int nCount = static_cast<int>(vRecords.size());
    const int nShown = WrapPage(nPage, nCount);
    CFriendListUI* pScreen = CUIManager::FindScreen<CFriendListUI>(EUIType_FriendListUI);
    if (pScreen == nullptr)
        return;
    pScreen->SetThisUIType(eType);
    pScreen->SetPage(nShown, PageCount(nCount));
    FillPage(pScreen->GetFriendList(), EUIType_FriendListUI, vRecords, nCount, nShown, eType);
}

void CFriendHelper::FillPage(engine::ListView* pList, EUIType eOwner,
                             const std::vector<CFriendInfo*>& vRecords, int nCount, int nPage,
                             Friend_List_Type eType)
{
    if (pList == nullptr)
        return;
    // The old rows must leave the list first, because the same row items are filled and added
    // again.
    pList->removeAllItems();
    // Page numbers start at 1: with 5 rows a page, page 2 shows records 5 to 9, or fewer at the
    // end of the list.
    for (int j = 0; j < PAGE_ROWS && (nPage - 1) * PAGE_ROWS + j < nCount; ++j)
    {
        CFriendListItemUI* pItem = m_vListItems[j];
        pItem->AddFrindInfoToList(eOwner, *vRecords[(nPage - 1) * PAGE_ROWS + j], eType);
        if (pItem->GetRoot() != nullptr)
            pList->pushBackCustomItem(pItem->GetRoot());
    }
}

void CFriendHelper::RefreshFriendHelpFightData(int nPage, int nCount, Friend_List_Type eType)
{
    // Keeps the count within the pool, so that FillPage does not read past its end.
    nCount = std::min(std::max(nCount, 0), HELPER_CANDIDATE_COUNT);
    const int nShown = WrapPage(nPage, nCount);
    CFriendHelpFightUI* pScreen = CUIManager::FindScreen<CFriendHelpFightUI>(EUIType_FriendHelpFightUI);
    if (pScreen == nullptr)
        return;
    pScreen->SetPage(nShown, PageCount(nCount));
    FillPage(pScreen->GetFriendList(), EUIType_FriendHelpFightUI, m_vHelpFight, nCount, nShown, eType);
}

void CFriendHelper::RefreshFriendListItem(uint64_t uPlayerId)
{
    const CFriendInfo* pInfo = GetFriendInfo(uPlayerId);
    if (pInfo == nullptr)
        return;
    for (CFriendListItemUI* pItem : m_vListItems)
    {
        // The row type is compared as well, because the same items also serve the applications and
        // helpers.
        if (pItem->GetRoot() != nullptr && pItem->GetPlayerId() == uPlayerId &&
            pItem->GetRowType() == Friend_List_Type_Friend)
            pItem->AddFrindInfoToList(EUIType_FriendListUI, *pInfo, Friend_List_Type_Friend);
    }
}

// Checks the giving limit, then that this friend has not been given a gift yet. Only the limit is
// prompted; other refusals just return false. Nothing is counted here, as that waits for the
// server's reply.
bool CFriendHelper::GiveFriendThew(uint64_t uPlayerId)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return false;
    if (pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_THEW_GIFT_GIVEN) >=
        ConfigInt(EConfig_ThewGiftGiveMax))
    {
        Prompt(EPrompt_ThewGiftSent);
        return false;
    }
    const CFriendInfo* pInfo = GetFriendInfo(uPlayerId);
    if (pInfo == nullptr || pInfo->GetGiven() > 0 || Sender() == nullptr)
        return false;
    return Sender()->SendGivePower(uPlayerId);
}

// Refuses first when the stamina check objects, then at the taking limit, both with a prompt.
// Without an offer from this friend it returns false silently.
bool CFriendHelper::TakeFriendThew(uint64_t uPlayerId)
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return false;
    if (pPlayer->GetThewHelper()->CheckCurThew())
    {
        Prompt(EPrompt_ThewTooHigh);
        return false;
    }
    if (pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_THEW_GIFT_GOT) >=
        ConfigInt(EConfig_ThewGiftTakeMax))
    {
        Prompt(EPrompt_ThewGiftTaken);
        return false;
    }
    const CFriendInfo* pInfo = GetFriendInfo(uPlayerId);
    if (pInfo == nullptr || pInfo->GetOffered() <= 0 || Sender() == nullptr)
        return false;
    return Sender()->SendGetPower(uPlayerId);
}

// There is one shared card, so a further call overwrites what an earlier returned pointer shows.
// Level and stars are set before the properties are refreshed.
CCardData* CFriendHelper::AddFriendCard(int nCardId, int nLevel, int nStars)
{
    if (!m_FriendCard.SetCardItemID(nCardId))
        return nullptr;
    m_FriendCard.SetLevel(nLevel);
    m_FriendCard.SetStars(nStars);
    m_FriendCard.RefreshProperty();
    return &m_FriendCard;
}

CCardData* CFriendHelper::GetFriendCard()
{
    return m_FriendCard.GetCardItemID() > 0 ? &m_FriendCard : nullptr;
}

// The text is split at '|' once and kept: "a|b" gives a for a stranger and b for a friend. While
// the configuration is not available the flag stays false and the next call tries again. Fewer
// than two parts give an empty text.
std::string CFriendHelper::GetCanGetFriendPoint(bool bFriend)
{
    if (!m_bFriendPointTextRead && Logic() != nullptr && Logic()->GetConfigMgr() != nullptr)
    {
        SplitString(Logic()->GetConfigMgr()->GetString(EConfig_FriendPointText), m_vFriendPointText, '|');
        m_bFriendPointTextRead = true;
    }
    if (m_vFriendPointText.size() < 2)
        return std::string();
    return m_vFriendPointText[bFriend ? 1 : 0];
}

// The three elements form a ring, 1 to 3, 3 to 2 and 2 to 1; other values give 0.
int CFriendHelper::PropertyOpposite(int nElement)
{
    switch (nElement)
    {
        case 1:
            return 3;
        case 2:
            return 1;
        case 3:
            return 2;
        default:
            return 0;
    }
}

void CFriendHelper::HintFriendProcess()
{
    const CFriendInfo* pHelper = GetFriendHelpFight(m_uHelpedFightFriend);
    const bool bFriend = pHelper != nullptr && pHelper->IsFriend();
    DebugLog(bFriend ? "RefreshHintAddFriendUI( IsFriend Begin" : "RefreshHintAddFriendUI( NotFriend Begin");
    RefreshHintAddFriendUI(bFriend ? HintAddFriendType_IsFriend : HintAddFriendType_NotFriend,
                           m_uGetFriendPoint);
    DebugLog(bFriend ? "RefreshHintAddFriendUI( IsFriend End" : "RefreshHintAddFriendUI( NotFriend End");
    // Cleared only after the hint has received the points, so the next hint does not show them
    // again.
    m_uGetFriendPoint = 0;
    if (Screens() != nullptr)
        Screens()->ShowPanel(EUIType_HintAddFriendUI);
}

void CFriendHelper::RefreshHintAddFriendUI(HintAddFriendType eType, unsigned int uPoints)
{
    const CFriendInfo* pHelper = GetFriendHelpFight(m_uHelpedFightFriend);
    if (pHelper == nullptr || Screens() == nullptr)
        return;
    if (auto* pHint = dynamic_cast<CHintAddFriendUI*>(Screens()->CreateGetUI(EUIType_HintAddFriendUI, true)))
        pHint->HelpFightFriendInfo(*pHelper, eType, uPoints);
}

// Forgets the helper before any early return, so a later hint cannot pick up the old one. Then it
// leads back to the current stage's screen, unless the player is in the friend list.
void CFriendHelper::AfterHintAddFriend()
{
    m_uHelpedFightFriend = 0;
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    if (Screens() != nullptr && Screens()->GetCurPanel() == EUIType_FriendListUI)
        return;
    pPlayer->GetFubenMgr()->ForwardUIByFubenBaseId(
        pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_CUR_FUBEN));
}
