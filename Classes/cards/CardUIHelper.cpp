/*
 * Builds the card lists for the bag, the leader and member pickers and the feeding screen, and
 * shows them two cards to a row. RefreshCardList is the entry: it collects and sorts card ids into
 * the member lists, then fills row widgets from a pool that all the screens share. The pickers
 * also work on m_aSelect, where place 0 is the leader, the rest are members and 0 means free.
 * Clicks change only that array; the AfterClickSet methods write it to the battle queue, to the
 * saved queue and to the server.
 */
#include "cards/CardUIHelper.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/ListView.h"

#include "UI/cards/CardListItemUI.h"
#include "UI/cards/CardPackageUI.h"
#include "UI/cards/SetBattleLeaderUI.h"
#include "UI/cards/SetBattleMemberUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIType.h"
#include "core/MsgCenterMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/BattleQueue.h"
#include "player/BattleQueueHelper.h"
#include "player/CardData.h"
#include "social/CommondSend.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"

namespace
{
// These are the kind numbers that callers pass to RefreshCardList, so changing one means changing
// the callers too.
const int LIST_BAG = 1;
const int LIST_LEADER = 2;
const int LIST_MEMBER = 3;
const int LIST_FEED = 9;
// Lowest GetSource value that BuildQueueList admits while the open screen is
// EUIType_PVPTrialReadyFightUI.
const int CRUSADE_MIN_GRADE = 3;

// Ids of 0 or less give null without a lookup, so free places of m_aSelect can be passed in as
// they are.
CCardData* OwnedCard(int nCardId)
{
    CPlayer* pPlayer = ThePlayer();
    return pPlayer != nullptr && nCardId > 0 ? pPlayer->GetCardContainer()->GetCardDataByItemID(nCardId)
                                             : nullptr;
}

// Values outside 1 to 3 mean no filtering at all, which is how a caller asks for every element.
bool IsElementFilter(int nFilter)
{
    return nFilter >= 1 && nFilter <= 3;
}

bool PassesFilter(const CCardData* pCard, int nFilter)
{
    return !IsElementFilter(nFilter) || pCard->GetCardMainProperty() == nFilter;
}

int BagCount(int nItemId)
{
    CPlayer* pPlayer = ThePlayer();
    return pPlayer != nullptr ? pPlayer->GetPropsContainer()->GetPropsNum(nItemId) : 0;
}
} // namespace

// The pool is sized with null entries first, because CreateItemUI only fills places that already
// exist.
CCardUIHelper::CCardUIHelper()
    : m_vPool(POOL_SIZE, nullptr)
{
    CreateItemUI();
}

CCardUIHelper::~CCardUIHelper()
{
    for (CCardListItemUI*& pRow : m_vPool)
    {
        if (pRow != nullptr)
            DeleteRow(pRow);
        pRow = nullptr;
    }
    m_eOpenUIType = -1;
}

// Ids the player does not own drop out, so the list can come back shorter. Card pointers are
// collected once, which spares the comparison a lookup each time.
void CCardUIHelper::SortCardByLevel(std::vector<int>& vCardIds)
{
    std::vector<const CCardData*> vCards;
    for (int nCardId : vCardIds)
    {
        if (const CCardData* pCard = OwnedCard(nCardId))
            vCards.push_back(pCard);
    }
    // Level decides first, then stars, then the higher id: level 20 with 2 stars stands before
    // level 18 with 5 stars.
    std::stable_sort(vCards.begin(), vCards.end(),
                     [](const CCardData* a, const CCardData* b)
                     {
                         if (a->GetLevel() != b->GetLevel())
                             return a->GetLevel() > b->GetLevel();
                         if (a->GetStars() != b->GetStars())
                             return a->GetStars() > b->GetStars();
                         return a->GetCardItemID() > b->GetCardItemID();
                     });
    vCardIds.clear();
    for (const CCardData* pCard : vCards)
        vCardIds.push_back(pCard->GetCardItemID());
}

float CCardUIHelper::ChipRatio(int nCardId)
{
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    // A need of 0 would make the division below meaningless, so it counts as no progress.
    if (pParam == nullptr || pParam->GetCardMergeNeedItemNum() <= 0)
        return 0.0f;
    // A percentage: 15 held of 20 needed gives 75. The cast comes before the division, which would
    // otherwise drop the fraction and give 0.
    return static_cast<float>(BagCount(pParam->GetCardMergeNeedItemID())) /
           pParam->GetCardMergeNeedItemNum() * 100.0f;
}

void CCardUIHelper::BuildOwnedList(int nFilter)
{
    m_vCardList.clear();
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    CBattleQueue* pQueue = pPlayer->GetBattleQueue();
    // Queue cards go in first and in queue order, so they stay ahead of stronger cards that are
    // not in the queue. Empty positions return null and are passed over.
    for (int nPos = CBattleQueue::MIN_POS; nPos <= CBattleQueue::MAX_POS; ++nPos)
    {
        const CCardData* pCard = pQueue->GetBattleCardData(nPos);
        if (pCard != nullptr && PassesFilter(pCard, nFilter))
            m_vCardList.push_back(pCard->GetCardItemID());
    }
    std::vector<int> vOthers;
    for (const auto& entry : pPlayer->GetCardContainer()->GetCardMap())
    {
        const int nCardId = entry.second->GetCardItemID();
        // Keeps out cards that the loop above has already listed, so that no queue card shows up
        // twice.
        if (PassesFilter(entry.second, nFilter) && !pQueue->CheckInBattleQueue(nCardId) &&
            !CheckOutSameCardItemID(nCardId))
            vOthers.push_back(nCardId);
    }
    SortCardByLevel(vOthers);
    m_vCardList.insert(m_vCardList.end(), vOthers.begin(), vOthers.end());
}

// Sorts the cards not owned into three groups: enough chips to summon, some chips, and none. The
// first becomes m_vCallList; the other two end up in m_vChipList, one after the other.
void CCardUIHelper::BuildChipLists(int nFilter)
{
    m_vChipList.clear();
    m_vCallList.clear();
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    std::vector<int> vNoChips;
    for (int nCardId : pPlayer->GetCardContainer()->GetNoGetCardVector())
    {
        const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
        // A missing record counts as no chips. Such a card can still be listed when no element
        // filter is set, but it cannot match one.
        const int nHeld = pParam != nullptr ? BagCount(pParam->GetCardMergeNeedItemID()) : 0;
        // Summonable cards show whatever the element filter.
        if (pParam != nullptr && nHeld >= pParam->GetCardMergeNeedItemNum())
        {
            m_vCallList.push_back(nCardId);
            continue;
        }
        if (IsElementFilter(nFilter) && (pParam == nullptr || pParam->GetAttr() != nFilter))
            continue;
        (nHeld > 0 ? m_vChipList : vNoChips).push_back(nCardId);
    }
    // Higher ids come first among the summonable cards.
    std::sort(m_vCallList.begin(), m_vCallList.end(), [](int a, int b) { return a > b; });
    // Each ratio once: the sort compares often and each ratio reads a record and the bag.
    std::vector<std::pair<float, int>> vRatios;
    for (int nCardId : m_vChipList)
        vRatios.emplace_back(ChipRatio(nCardId), nCardId);
    // The card closest to its need leads, so 75 percent stands before 50. Stable sorting leaves
    // equal ratios in the order the container gave them.
    std::stable_sort(vRatios.begin(), vRatios.end(),
                     [](const std::pair<float, int>& a, const std::pair<float, int>& b)
                     { return a.first > b.first; });
    // vRatios was filled from m_vChipList one for one, so the sorted ids fit back into the same
    // places.
    for (size_t i = 0; i < vRatios.size(); ++i)
        m_vChipList[i] = vRatios[i].second;
    // Cards without a single chip go by lower first star, then by higher id; a missing record
    // counts as 0 stars.
    std::sort(vNoChips.begin(), vNoChips.end(),
              [](int a, int b)
              {
                  const CCardParam* pA = FindRecord<CCardParam>(TABLE_CARD, a);
                  const CCardParam* pB = FindRecord<CCardParam>(TABLE_CARD, b);
                  const int nStarA = pA != nullptr ? pA->GetFirstStar() : 0;
                  const int nStarB = pB != nullptr ? pB->GetFirstStar() : 0;
                  return nStarA != nStarB ? nStarA < nStarB : a > b;
              });
    m_vChipList.insert(m_vChipList.end(), vNoChips.begin(), vNoChips.end());
}

void CCardUIHelper::BuildQueueList(int nKind, int nFilter)
{
    m_vCardList.clear();
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    CBattleQueue* pQueue = pPlayer->GetBattleQueue();
    // The selection is read afresh from the battle queue on each build, so picks that were not
    // written to the queue are replaced. Place i holds queue position i + 1.
    for (int i = 0; i < SELECT_COUNT; ++i)
    {
        const CCardData* pCard = pQueue->GetBattleCardData(i + 1);
        m_aSelect[i] = pCard != nullptr ? pCard->GetCardItemID() : 0;
    }
    for (int i = 0; i < (nKind == LIST_LEADER ? 1 : SELECT_COUNT); ++i)
    {
        // Free places hold 0 and are skipped. The element and grade tests further down do not
        // apply to the cards added here.
        if (m_aSelect[i] > 0)
            m_vCardList.push_back(m_aSelect[i]);
    }
    std::vector<int> vOthers;
    for (const auto& entry : pPlayer->GetCardContainer()->GetCardMap())
    {
        const CCardData* pCard = entry.second;
        const int nCardId = pCard->GetCardItemID();
        if (std::find(m_aSelect, m_aSelect + SELECT_COUNT, nCardId) != m_aSelect + SELECT_COUNT ||
            !PassesFilter(pCard, nFilter))
            continue;
        // Only this screen sets a lowest grade, and a card without a record cannot prove its
        // grade, so it is left out.
        if (m_eOpenUIType == EUIType_PVPTrialReadyFightUI)
        {
            const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
            if (pParam == nullptr || pParam->GetSource() < CRUSADE_MIN_GRADE)
                continue;
        }
        vOthers.push_back(nCardId);
    }
    SortCardByLevel(vOthers);
    m_vCardList.insert(m_vCardList.end(), vOthers.begin(), vOthers.end());
}

// Just one leader can be marked, so all marks are taken off first. The mark of the clicked card is
// not set here. Only rows in use are walked, as the pool can be longer than the list shown.
void CCardUIHelper::AfterClickLeaderButton(int nCardId)
{
    for (int i = 0; i < m_nRowsInUse; ++i)
    {
        if (CCardListItemUI* pRow = GetPoolItem(i))
        {
            pRow->SetCheckPictureShow(0, false);
            pRow->SetCheckPictureShow(1, false);
        }
    }
    m_aSelect[0] = nCardId;
}

bool CCardUIHelper::AfterClickMemberButton(int nCardId, bool bAdd)
{
    // The leader cannot also be a member, so a click on that card changes nothing.
    if (nCardId <= 0 || nCardId == m_aSelect[0])
        return false;
    if (bAdd)
    {
        // Takes the first free place, which may be a gap left by an earlier removal; with no place
        // free the click is ignored.
        int* pFree = std::find(m_aSelect + 1, m_aSelect + SELECT_COUNT, 0);
        if (pFree == m_aSelect + SELECT_COUNT)
            return false;
        *pFree = nCardId;
        // Other cards become locked only at the moment the last place is filled, so earlier
        // additions need no redraw.
        if (ForbiddenChickItem())
            RedrawMemberMarks();
        return false;
    }
    // Removing leaves a gap and does not move the others up; SortBattleQueue closes gaps before
    // the queue is written. The redraw unlocks the cards that a full selection had locked.
    std::replace(m_aSelect + 1, m_aSelect + SELECT_COUNT, nCardId, 0);
    RedrawMemberMarks();
    return false;
}

void CCardUIHelper::RedrawMemberMarks()
{
    const bool bFull = ForbiddenChickItem();
    for (int i = 0; i < m_nRowsInUse; ++i)
    {
        CCardListItemUI* pRow = GetPoolItem(i);
        // A null row simply skips its sides, because the pool may have places without a widget.
        for (int nSide = 0; pRow != nullptr && nSide < CCardListItemUI::SIDES; ++nSide)
        {
            const int nCardId = pRow->GetSideCardId(nSide);
            // An empty half has no card, and the leader's half keeps the look it was given when
            // the list was filled.
            if (nCardId <= 0 || nCardId == m_aSelect[0])
                continue;
            const bool bMember =
                std::find(m_aSelect + 1, m_aSelect + SELECT_COUNT, nCardId) != m_aSelect + SELECT_COUNT;
            // While the selection is full only its members stay clickable, so that one can be
            // taken out again; with a place free, each card handled here is open.
            const bool bFree = !bFull || bMember;
            if (bFull && bMember)
                pRow->SetCheckPictureShow(nSide, true);
            pRow->SetCanUse(nSide, bFree);
            pRow->SetLockPictureShow(nSide, !bFree);
        }
    }
}

// Counts the leader's place as well: without a leader the selection is not full, even if each
// member place is taken.
bool CCardUIHelper::ForbiddenChickItem() const
{
    return std::all_of(m_aSelect, m_aSelect + SELECT_COUNT, [](int n) { return n >= 1; });
}

// Regroups the members by element, the leader's first and the rest in rising order. For a leader
// of element 2 the order is 2, 1, 3, and within one element the earlier order is kept.
void CCardUIHelper::SortBattleQueue()
{
    // The members are copied out before their places are cleared, since the loop below refills the
    // same array.
    const std::vector<int> vTaken(m_aSelect + 1, m_aSelect + SELECT_COUNT);
    std::fill(m_aSelect + 1, m_aSelect + SELECT_COUNT, 0);
    const CCardData* pLeader = OwnedCard(m_aSelect[0]);
    if (pLeader == nullptr)
        return;
    const int nLeaderElement = pLeader->GetCardMainProperty();
    std::vector<int> vOrder{nLeaderElement};
    for (int nElement = 1; nElement <= 3; ++nElement)
    {
        if (nElement != nLeaderElement)
            vOrder.push_back(nElement);
    }
    int nNext = 1;
    for (int nElement : vOrder)
    {
        for (int nCardId : vTaken)
        {
            const CCardData* pCard = OwnedCard(nCardId);
            // Ids that are 0 or no longer owned yield no card and drop out, which also closes the
            // gaps.
            if (pCard != nullptr && pCard->GetCardMainProperty() == nElement && nNext < SELECT_COUNT)
                m_aSelect[nNext++] = nCardId;
        }
    }
}

bool CCardUIHelper::AfterClickSetLeader()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return false;
    // Without a leader there is nothing to write, so the player is prompted and the queue stays as
    // it is.
    if (m_aSelect[0] <= 0)
    {
        if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
            Logic()->GetPromptHelper()->PromptInfo(EPrompt_QueuePick);
        return false;
    }
    CBattleQueue* pQueue = pPlayer->GetBattleQueue();
    // A member made leader leaves its place first: freeing that place resets the card's
    // fight position, which must end as the leader's.
    for (int i = 1; i < SELECT_COUNT; ++i)
    {
        if (m_aSelect[i] != m_aSelect[0])
            continue;
        // Searches the live queue by card, because its positions need not match the places in
        // m_aSelect.
        for (int nPos = 2; nPos <= CBattleQueue::MAX_POS; ++nPos)
        {
            const CCardData* pCard = pQueue->GetBattleCardData(nPos);
            if (pCard != nullptr && pCard->GetCardItemID() == m_aSelect[0])
                pQueue->RemoveBattleCardParam(nPos);
        }
        // Cleared in the selection too, or WriteMembers would enter the new leader a second time
        // as a member.
        m_aSelect[i] = 0;
    }
    pQueue->RemoveBattleCardParam(1);
    pQueue->SetBattleCardParam(1, m_aSelect[0]);
    return WriteMembers();
}

bool CCardUIHelper::AfterClickSetMember()
{
    if (ThePlayer() == nullptr)
        return false;
    return WriteMembers();
}

// Both callers have tested the player, so it is used directly here. Queue position 1 is not
// touched: AfterClickSetLeader sets it beforehand, and for a member change it stays.
bool CCardUIHelper::WriteMembers()
{
    CBattleQueue* pQueue = ThePlayer()->GetBattleQueue();
    SortBattleQueue();
    // All member positions are emptied before the first is filled. Removing a card resets its
    // fight position, so mixing the two steps could undo an entry just made.
    for (int nPos = 2; nPos <= CBattleQueue::MAX_POS; ++nPos)
        pQueue->RemoveBattleCardParam(nPos);
    std::vector<int> vSaved{m_aSelect[0]};
    // Counts separately from i so that positions are filled without holes.
    int nPos = 2;
    for (int i = 1; i < SELECT_COUNT; ++i)
    {
        if (m_aSelect[i] <= 0)
            continue;
        pQueue->SetBattleCardParam(nPos++, m_aSelect[i]);
        vSaved.push_back(m_aSelect[i]);
    }
    CBattleQueueHelper* pSaved = Logic() != nullptr ? Logic()->GetBattleQueueHelper() : nullptr;
    if (pSaved != nullptr)
        pSaved->SetBattleQueue(pSaved->GetNowBattleQueueIndex(), vSaved);
    // The call is given no list, so it comes after the live and the saved queue are both complete.
    CCommondSend::SendBattleQueue();
    return true;
}

// Searches only m_vCardList, so the answer depends on how far the current list has been built.
bool CCardUIHelper::CheckOutSameCardItemID(int nCardId) const
{
    return std::find(m_vCardList.begin(), m_vCardList.end(), nCardId) != m_vCardList.end();
}

bool CCardUIHelper::CardMaxLevel(int nCardId)
{
    return CardMaxLevel(OwnedCard(nCardId));
}

bool CCardUIHelper::CardMaxLevel(const CCardData* pCard)
{
    CPlayer* pPlayer = ThePlayer();
    if (pCard == nullptr || pPlayer == nullptr)
        return false;
    // Both parts are needed: a card at the player's level can still take experience until the bar
    // of that level is full.
    return pCard->GetLevel() >= pPlayer->GetDynamicData()->GetCurLevel() &&
           pCard->GetExp() >= pCard->GetCardCurLevelMaxExp(pCard->GetLevel());
}

// Frees the pool bit by bit after ReleaseItemUI, one row each time RELEASE_STEP has passed, so
// that no single frame pays for all of them.
void CCardUIHelper::OnFrameMove(float dt)
{
    if (!m_bReleasing)
        return;
    m_fReleaseTime += dt;
    if (m_fReleaseTime < RELEASE_STEP)
        return;
    m_fReleaseTime = 0.0f;
    for (size_t i = 0; i < m_vPool.size(); ++i)
    {
        if (m_vPool[i] == nullptr)
            continue;
        DeleteRow(m_vPool[i]);
        m_vPool[i] = nullptr;
        // Rows go from front to back, so freeing the last place ends the release.
        if (i + 1 == m_vPool.size())
            m_bReleasing = false;
        return;
    }
}

// Cancels a release that is still running and refills only the places already freed; surviving
// rows are used again.
void CCardUIHelper::CreateItemUI()
{
    m_bReleasing = false;
    for (CCardListItemUI*& pRow : m_vPool)
    {
        if (pRow == nullptr)
            pRow = new CCardListItemUI();
    }
}

// Only starts the release. The rows disappear later in OnFrameMove, the first after a full step,
// and CreateItemUI can stop it until then.
void CCardUIHelper::ReleaseItemUI()
{
    m_bReleasing = true;
    m_fReleaseTime = 0.0f;
}

CCardListItemUI* CCardUIHelper::GetPoolItem(int i) const
{
    return i >= 0 && i < GetPoolSize() ? m_vPool[i] : nullptr;
}

// Makes sure that a row exists and is ready, growing the pool if needed. In a pool of 10, asking
// for index 12 resizes it to 13 and leaves 10 and 11 null until they are used.
CCardListItemUI* CCardUIHelper::UseRow(int i)
{
    if (i < 0)
        return nullptr;
    if (i >= GetPoolSize())
        m_vPool.resize(i + 1, nullptr);
    if (m_vPool[i] == nullptr)
        m_vPool[i] = new CCardListItemUI();
    CCardListItemUI* pRow = m_vPool[i];
    if (!pRow->InitUI())
        return nullptr;
    // The feeding list switches the touches off; every other list wants them.
    pRow->EnableCutClickCallBack(true);
    pRow->EnableClickHead(true);
    return pRow;
}

// The pointer must not be used after this call, which is why both callers set the pool place to
// null.
void CCardUIHelper::DeleteRow(CCardListItemUI* pRow)
{
    pRow->ReleaseUI();
    pRow->release();
}

bool CCardUIHelper::RefreshCardList(int nKind, int nFilter)
{
    m_nListKind = nKind;
    switch (nKind)
    {
        case LIST_BAG:
            BuildOwnedList(nFilter);
            // Both lists must be ready before FillPackage, which draws owned and missing cards in
            // one pass.
            BuildChipLists(nFilter);
            FillPackage();
            break;
        case LIST_LEADER:
            BuildQueueList(nKind, nFilter);
            FillPicker(nKind);
            break;
        case LIST_MEMBER:
            BuildQueueList(nKind, nFilter);
            FillPicker(nKind);
            break;
        case LIST_FEED:
            BuildOwnedList(nFilter);
            FillFeeding();
            break;
        default:
            break;
    }
    return true;
}

// Lays the cards out from row nRow on and returns the next unused row, so a second call can
// continue there. Five cards from row 0 use rows 0 to 2, hide the second half of row 2 and return
// 3.
int CCardUIHelper::LayOutRows(const std::vector<int>& vCards, int nRow, std::vector<engine::Widget*>& vItems,
                              const std::function<void(CCardListItemUI*, int, int)>& fillHalf,
                              const std::function<void(CCardListItemUI*)>& afterRow)
{
    for (size_t k = 0; k < vCards.size(); k += 2, ++nRow)
    {
        CCardListItemUI* pRow = UseRow(nRow);
        // The row number and the card index still advance, so the two cards of a row that failed
        // to initialise are left out.
        if (pRow == nullptr)
            continue;
        for (int nSide = 0; nSide < CCardListItemUI::SIDES; ++nSide)
        {
            if (k + nSide < vCards.size())
                fillHalf(pRow, nSide, vCards[k + nSide]);
            else
                pRow->ShowSide(nSide, false);
        }
        vItems.push_back(pRow->GetRootWidget());
        if (afterRow)
            afterRow(pRow);
    }
    return nRow;
}

void CCardUIHelper::FillPackage()
{
    CCardPackageUI* pBag = CUIManager::FindScreen<CCardPackageUI>(EUIType_CardPackageUI);
    engine::ListView* pList = pBag != nullptr ? pBag->GetListView() : nullptr;
    if (pList == nullptr)
        return;
    std::vector<engine::Widget*> vItems;
    // Summonable cards first, then the owned ones, as one sequence.
    std::vector<int> vFirst(m_vCallList);
    // Joined into one sequence so that an odd number of summonable cards does not leave half a row
    // empty before the owned ones.
    vFirst.insert(vFirst.end(), m_vCardList.begin(), m_vCardList.end());
    int nRow = LayOutRows(vFirst, 0, vItems,
                          [](CCardListItemUI* pRow, int nSide, int nCardId)
                          {
                              // The joined list no longer says where an id came from, so ownership
                              // decides how the half is drawn.
                              if (OwnedCard(nCardId) != nullptr)
                                  pRow->SetPackageOwnCardUI(nSide, nCardId);
                              else
                                  pRow->SetPackageChipEnoughCardUI(nSide, nCardId);
                          });
    if (pBag->GetSeparator() != nullptr)
        vItems.push_back(pBag->GetSeparator());
    // Continues with the next pool row, since the rows before it are already in vItems. With 7
    // cards above, rows 0 to 3 are taken and this part starts at row 4.
    nRow = LayOutRows(m_vChipList, nRow, vItems,
                      [](CCardListItemUI* pRow, int nSide, int nCardId)
                      { pRow->SetPackageNoGetCardUI(nSide, nCardId); });
    SetListItems(pList, vItems);
    m_nRowsInUse = nRow;
}

void CCardUIHelper::SetListItems(engine::ListView* pList, const std::vector<engine::Widget*>& vItems)
{
    // Rows that stay where they stand are left alone: taking a row out of a list and putting
    // it back walks its whole widget tree.
    const std::vector<engine::Widget*>& vShown = pList->getItems();
    // Counts the common front part. If A B C D is shown and A B D E is wanted, 2 stay, D and C are
    // removed from the end, and D and E are appended.
    size_t uKeep = 0;
    while (uKeep < vShown.size() && uKeep < vItems.size() && vShown[uKeep] == vItems[uKeep])
        ++uKeep;
    if (uKeep == 0)
        pList->removeAllItems();
    while (static_cast<size_t>(pList->getItemCount()) > uKeep)
        pList->removeLastItem();
    for (size_t i = uKeep; i < vItems.size(); ++i)
    {
        // A row may still stand in another screen's list.
        CCardListItemUI::DetachFromList(vItems[i]);
        pList->pushBackCustomItem(vItems[i]);
    }
}

CSetBattlePickUI* CCardUIHelper::FindPicker(int nKind)
{
    // The two pickers share a base class, so the filling code needs only one path. Kinds other
    // than the leader's give the member screen.
    if (Screens() == nullptr)
        return nullptr;
    if (nKind == LIST_LEADER)
        return Screens()->FindUI<CSetBattleLeaderUI>(EUIType_SetBattleLeaderUI);
    return Screens()->FindUI<CSetBattleMemberUI>(EUIType_SetBattleMemberUI);
}

void CCardUIHelper::FillPicker(int nKind)
{
    CSetBattlePickUI* pPicker = FindPicker(nKind);
    engine::ListView* pList = pPicker != nullptr ? pPicker->GetCardList() : nullptr;
    if (pList == nullptr)
        return;
    const bool bLeader = nKind == LIST_LEADER;
    std::vector<engine::Widget*> vItems;
    m_nRowsInUse = LayOutRows(m_vCardList, 0, vItems,
                              [this, bLeader](CCardListItemUI* pRow, int nSide, int nCardId)
                              {
                                  // A pooled row still carries the look of its last use, so marks,
                                  // locks and usability are reset before the card is drawn.
                                  pRow->ResetUIState(nSide);
                                  pRow->SetCheckPictureShow(nSide, false);
                                  pRow->SetCanUse(nSide, true);
                                  if (bLeader)
                                      pRow->SetCheckBackPic(nSide, true);
                                  else
                                      pRow->SetLockPictureShow(nSide, false);
                                  pRow->AddCardInfoToList(
                                      bLeader ? EUIType_SetBattleLeaderUI : EUIType_SetBattleMemberUI,
                                      nCardId, bLeader ? ListItemType_Leader : ListItemType_Member, nSide);
                                  if (!bLeader)
                                      DrawMemberHalf(pRow, nSide, nCardId);
                                  else if (nCardId == m_aSelect[0])
                                      pRow->SetCheckPictureShow(nSide, true);
                                  pRow->SetDiedPictureShow(nSide, nCardId);
                              });
    SetListItems(pList, vItems);
}

void CCardUIHelper::DrawMemberHalf(CCardListItemUI* pRow, int nSide, int nCardId)
{
    // The order matters: a full selection locks this half first, and the last test opens it again
    // if the card is a member, so that it can still be deselected.
    if (ForbiddenChickItem())
    {
        pRow->SetLockPictureShow(nSide, true);
        pRow->SetCanUse(nSide, false);
    }
    // The leader is locked even while places are free, because AfterClickMemberButton would ignore
    // the click.
    if (nCardId == m_aSelect[0])
    {
        pRow->SetLockPictureShow(nSide, true);
        pRow->SetCanUse(nSide, false);
        return;
    }
    if (std::find(m_aSelect + 1, m_aSelect + SELECT_COUNT, nCardId) != m_aSelect + SELECT_COUNT)
    {
        pRow->SetCheckPictureShow(nSide, true);
        pRow->SetCanUse(nSide, true);
        pRow->SetLockPictureShow(nSide, false);
    }
}

void CCardUIHelper::FillFeeding()
{
    CMsgCenterMgr* pCentre = Logic() != nullptr ? Logic()->GetMsgCenterMgr() : nullptr;
    if (pCentre == nullptr)
        return;
    // The screen has to drop its old rows before new ones are pushed, or the two sets would mix.
    pCentre->DispatchMsg("CardAddExp_ClearItem");
    std::vector<engine::Widget*> vItems;
    m_nRowsInUse = LayOutRows(
        m_vCardList, 0, vItems,
        [](CCardListItemUI* pRow, int nSide, int nCardId)
        {
            // Head and cut touches are switched off for this list only; UseRow turns them on again
            // when a row is taken for the next one.
            pRow->EnableCutClickCallBack(false);
            pRow->EnableClickHead(false);
            pRow->ShowExpBar(nSide);
            pRow->SetCanUse(nSide, true);
            pRow->AddCardInfoToList(EUIType_CardAddExpUI, nCardId, ListItemType_AddExp, nSide);
            // A card that can take no more experience stays visible but cannot be chosen.
            if (CardMaxLevel(nCardId))
            {
                pRow->ShowExpFull(nSide, true);
                pRow->SetCanUse(nSide, false);
            }
        },
        [pCentre](CCardListItemUI* pRow)
        {
            // Out of the list it stood in, free for the feeding screen's own.
            CCardListItemUI::DetachFromList(pRow->GetRootWidget());
            // The message lends the row to the screen by plain pointer; the pool still holds it
            // and will release it.
            CMsgParam param(static_cast<void*>(pRow));
            pCentre->DispatchMsg("CardAddExp_PushItem", param);
        });
}

// Redraws from the list and selection as they stand, without rebuilding them, so RefreshCardList
// for the leader kind has to come first. False means that the screen was not found.
bool CCardUIHelper::ShowSetLeaderInfoUI()
{
    if (FindPicker(LIST_LEADER) == nullptr)
        return false;
    FillPicker(LIST_LEADER);
    return true;
}

// Works like ShowSetLeaderInfoUI for the member picker and likewise relies on m_vCardList having
// been built for that kind.
bool CCardUIHelper::ShowSetMemberInfoUI()
{
    if (FindPicker(LIST_MEMBER) == nullptr)
        return false;
    FillPicker(LIST_MEMBER);
    return true;
}
