/*
 * Keeps the saved line-ups as lists of card ids and derives sums, sort orders and the next number
 * to show from them. Cards are looked up in the player's container whenever they are needed, so an
 * id that is no longer owned drops out of the sums and the sorting. A line-up that was never saved
 * reads as empty. The current number also decides which screen ShowBattleQueueCallbackUI opens.
 */
#include "player/BattleQueueHelper.h"

#include "game/Player.h"
#include "player/CardContainer.h"
#include "player/CardData.h"

namespace
{

const EUIType UI_HOME_PANEL = EUIType_MainSecondaryUI;
const EUIType UI_PVP_MAIN = EUIType_PVPUI;
const EUIType UI_PVP_DEFENCE = EUIType_PVPDefendUI;
const EUIType UI_PVP_CHALLENGE = EUIType_PVPFightConfirUI;
const EUIType UI_CRUSADE_READY = EUIType_PVPTrialReadyFightUI;

// Null both without a player and for an id the player does not own, so one test covers both.
CCardData* OwnedCard(int nCardId)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    return pPlayer != nullptr ? pPlayer->GetCardContainer()->GetCardDataByItemID(nCardId) : nullptr;
}

} // namespace

CBattleQueueHelper::CBattleQueueHelper()
{
    BattleHelperClear();
}

CBattleQueueHelper::~CBattleQueueHelper()
{
    BattleHelperClear();
}

void CBattleQueueHelper::SetNowBattleQueueIndex(int nIndex)
{
    // Ignoring other values keeps m_nNowIndex within 1 to 14.
    if (IsIndex(nIndex))
        m_nNowIndex = nIndex;
}

void CBattleQueueHelper::SetBattleQueue(int nIndex, const std::vector<int>& vCardIds)
{
    if (IsIndex(nIndex))
        m_mapQueues[nIndex] = vCardIds;
}

int CBattleQueueHelper::GetBattleQueueCardItemID(int nIndex, int i) const
{
    if (!IsIndex(nIndex) || i < 0)
        return 0;
    auto it = m_mapQueues.find(nIndex);
    // Negative i was ruled out above; cast to an unsigned type, -1 would become a huge number.
    if (it == m_mapQueues.end() || static_cast<size_t>(i) >= it->second.size())
        return 0;
    return it->second[static_cast<size_t>(i)];
}

int CBattleQueueHelper::GetBattleQueueSize(int nIndex) const
{
    if (!IsIndex(nIndex))
        return 0;
    auto it = m_mapQueues.find(nIndex);
    if (it == m_mapQueues.end())
        return 0;
    // Counts filled places, not the list length: 7, 0, 9, 0, 0 gives 2.
    int nCount = 0;
    for (int nId : it->second)
    {
        if (nId != 0)
            ++nCount;
    }
    return nCount;
}

int CBattleQueueHelper::GetQueueCombatValueById(int nIndex) const
{
    if (CPlayer::m_pInstance == nullptr)
        return 0;
    int nSum = 0;
    // A list shorter than five is not overrun, since its missing entries read as 0.
    for (int i = 0; i < 5; ++i)
    {
        if (const CCardData* pCard = OwnedCard(GetBattleQueueCardItemID(nIndex, i)))
            nSum += pCard->GetCardCombatValue();
    }
    return nSum;
}

// Goes through every line-up, because one card can stand in several. An id left unchanged would no
// longer be found, as the container compares the exact card id.
void CBattleQueueHelper::ChangeCardItemId(int nOldId, int nNewId)
{
    for (auto& entry : m_mapQueues)
    {
        for (int& nId : entry.second)
        {
            if (nId == nOldId)
                nId = nNewId;
        }
    }
}

// Appends to vOut without clearing it. With a leader of element 2 and cards A, B and C of elements
// 1, 2 and 3, the order is leader, B, A, C.
void CBattleQueueHelper::SortBattleQueue(std::vector<int>& vOut, const std::vector<int>& vCardIds,
                                         int nLeaderId) const
{
    const CCardData* pLeader = OwnedCard(nLeaderId);
    if (pLeader == nullptr)
        return;
    vOut.push_back(nLeaderId);
    const int nLeaderElement = pLeader->GetCardMainProperty();

    auto AppendElement = [&](int nElement)
    {
        for (int nId : vCardIds)
        {
            // The leader is already at the front and must not appear twice.
            if (nId == nLeaderId)
                continue;
            const CCardData* pCard = OwnedCard(nId);
            if (pCard != nullptr && pCard->GetCardMainProperty() == nElement)
                vOut.push_back(nId);
        }
    };
    AppendElement(nLeaderElement);
    // The leader's element is skipped because its cards are already in. A card of an element
    // outside 1 to 3 gets in only if the leader shares that element.
    for (int nElement = 1; nElement <= 3; ++nElement)
    {
        if (nElement != nLeaderElement)
            AppendElement(nElement);
    }
}

bool CBattleQueueHelper::HasCard(int nIndex) const
{
    return GetBattleQueueSize(nIndex) > 0;
}

int CBattleQueueHelper::GetNextBattleQueueIndex(EUIType eScreen, bool bForward) const
{
    const int k = m_nNowIndex;
    if (eScreen == UI_HOME_PANEL)
    {
        if (bForward)
            return k + 1 > MAX_NORMAL_INDEX ? 1 : k + 1;
        return k - 1 <= 0 ? MAX_NORMAL_INDEX : k - 1;
    }
    // With 1, 4 and 9 filled and 4 current, forward passes 5 to 8 and stops at 9; backward passes
    // 3 and 2 and stops at 1.
    int i = k;
    // The bound ends the search even when no ordinary line-up has a card.
    for (int nTry = 0; nTry < MAX_NORMAL_INDEX; ++nTry)
    {
        i += bForward ? 1 : -1;
        // Compared before the wrap, so from 10 forward the search goes on at 1.
        if (i == k)
            return i;
        if (i > MAX_NORMAL_INDEX)
            i = 1;
        else if (i <= 0)
            i = MAX_NORMAL_INDEX;
        if (HasCard(i))
            return i;
    }
    return i;
}

void CBattleQueueHelper::ShowBattleQueueCallbackUI() const
{
    CUIManager* pUI = CUIManager::m_pInstance;
    if (pUI == nullptr)
        return;
    // Numbers 1 to 10, and 12, go to the home panel.
    switch (m_nNowIndex)
    {
        case CRUSADE_INDEX:
            pUI->ShowPanel(UI_CRUSADE_READY);
            break;
        case PVP_CHALLENGE_INDEX:
            pUI->ShowPanelDirect(UI_PVP_CHALLENGE);
            pUI->ShowPanel(UI_PVP_MAIN);
            break;
        case PVP_DEFENCE_INDEX:
            pUI->ShowPanel(UI_PVP_MAIN);
            pUI->ShowPanelDirect(UI_PVP_DEFENCE);
            break;
        default:
            pUI->ShowPanel(UI_HOME_PANEL);
            break;
    }
}

void CBattleQueueHelper::BattleHelperClear()
{
    // The constructor relies on this for the first value of m_nNowIndex.
    m_nNowIndex = 1;
    m_mapQueues.clear();
}
