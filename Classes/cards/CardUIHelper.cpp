#include "cards/CardUIHelper.h"

#include <algorithm>
#include <utility>

#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIType.h"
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
const int LIST_BAG = 1;
const int LIST_LEADER = 2;
const int LIST_MEMBER = 3;
const int LIST_FEED = 9;
const int CRUSADE_MIN_GRADE = 3;

CCardData* OwnedCard(int nCardId)
{
    CPlayer* pPlayer = ThePlayer();
    return pPlayer != nullptr && nCardId > 0 ? pPlayer->GetCardContainer()->GetCardDataByItemID(nCardId)
                                             : nullptr;
}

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

void CCardUIHelper::SortCardByLevel(std::vector<int>& vCardIds)
{
    std::vector<const CCardData*> vCards;
    for (int nCardId : vCardIds)
    {
        if (const CCardData* pCard = OwnedCard(nCardId))
            vCards.push_back(pCard);
    }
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
    if (pParam == nullptr || pParam->GetCardMergeNeedItemNum() <= 0)
        return 0.0f;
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
        if (PassesFilter(entry.second, nFilter) && !pQueue->CheckInBattleQueue(nCardId) &&
            !CheckOutSameCardItemID(nCardId))
            vOthers.push_back(nCardId);
    }
    SortCardByLevel(vOthers);
    m_vCardList.insert(m_vCardList.end(), vOthers.begin(), vOthers.end());
}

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
    std::sort(m_vCallList.begin(), m_vCallList.end(), [](int a, int b) { return a > b; });
    // Each ratio once: the sort compares often and each ratio reads a record and the bag.
    std::vector<std::pair<float, int>> vRatios;
    for (int nCardId : m_vChipList)
        vRatios.emplace_back(ChipRatio(nCardId), nCardId);
    std::stable_sort(vRatios.begin(), vRatios.end(),
                     [](const std::pair<float, int>& a, const std::pair<float, int>& b)
                     { return a.first > b.first; });
    for (size_t i = 0; i < vRatios.size(); ++i)
        m_vChipList[i] = vRatios[i].second;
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
    for (int i = 0; i < SELECT_COUNT; ++i)
    {
        const CCardData* pCard = pQueue->GetBattleCardData(i + 1);
        m_aSelect[i] = pCard != nullptr ? pCard->GetCardItemID() : 0;
    }
    for (int i = 0; i < (nKind == LIST_LEADER ? 1 : SELECT_COUNT); ++i)
    {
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

bool CCardUIHelper::AfterClickMemberButton(int nCardId, bool bAdd)
{
    if (nCardId <= 0 || nCardId == m_aSelect[0])
        return false;
    for (int i = 1; i < SELECT_COUNT; ++i)
    {
        if (bAdd && m_aSelect[i] == 0)
        {
            m_aSelect[i] = nCardId;
            return false;
        }
        if (!bAdd && m_aSelect[i] == nCardId)
            m_aSelect[i] = 0;
    }
    return false;
}

bool CCardUIHelper::ForbiddenChickItem() const
{
    return std::all_of(m_aSelect, m_aSelect + SELECT_COUNT, [](int n) { return n >= 1; });
}

void CCardUIHelper::SortBattleQueue()
{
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
        for (int nPos = 2; nPos <= CBattleQueue::MAX_POS; ++nPos)
        {
            const CCardData* pCard = pQueue->GetBattleCardData(nPos);
            if (pCard != nullptr && pCard->GetCardItemID() == m_aSelect[0])
                pQueue->RemoveBattleCardParam(nPos);
        }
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

bool CCardUIHelper::WriteMembers()
{
    CBattleQueue* pQueue = ThePlayer()->GetBattleQueue();
    SortBattleQueue();
    for (int nPos = 2; nPos <= CBattleQueue::MAX_POS; ++nPos)
        pQueue->RemoveBattleCardParam(nPos);
    std::vector<int> vSaved{m_aSelect[0]};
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
    CCommondSend::SendBattleQueue();
    return true;
}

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
    return pCard->GetLevel() >= pPlayer->GetDynamicData()->GetCurLevel() &&
           pCard->GetExp() >= pCard->GetCardCurLevelMaxExp(pCard->GetLevel());
}

void CCardUIHelper::OnFrameMove(float dt)
{
    // No shared rows exist before the card screens create them, so nothing is pending.
    (void)dt;
}

void CCardUIHelper::CreateItemUI()
{
    // The rows are built from the card row layout, which no screen type can load yet.
}

void CCardUIHelper::ReleaseItemUI()
{
    // Nothing was created, so nothing is to be freed.
}

bool CCardUIHelper::RefreshCardList(int nKind, int nFilter)
{
    m_nListKind = nKind;
    m_nCardProperty = nFilter;
    if (nKind == LIST_LEADER || nKind == LIST_MEMBER)
        BuildQueueList(nKind, nFilter);
    else if (nKind == LIST_BAG || nKind == LIST_FEED)
        BuildOwnedList(nFilter);
    if (nKind == LIST_BAG)
        BuildChipLists(nFilter);
    return true;
}
