/*
 * Maps line-up positions to cards and writes a card's battle health as it enters.
 * RemoveBattleCardParam and ResetQueue also reset the battle data of the cards they take out,
 * while ClearBattleQueue drops only the mapping. The map holds plain pointers, so a card must not
 * be deleted while it is still mapped.
 */
#include "player/BattleQueue.h"

#include "Support/Utility.h"
#include "game/Player.h"
#include "player/CardContainer.h"
#include "player/CardData.h"

void CBattleQueue::SetBattleCardParam(int nPos, CCardData* pCard)
{
    if (pCard == nullptr)
        return;
    pCard->GetBattleParam().m_nHp = TruncToInt(pCard->GetPropertyValue(CCardData::PROP_HP));
    pCard->GetBattleParam().m_nBattlePos = nPos;
    // emplace keeps an existing entry, so replacing a card means removing the old one first.
    m_mapQueue.emplace(nPos, pCard);
}

void CBattleQueue::SetBattleCardParam(int nPos, int nCardId)
{
    if (!IsPos(nPos) || CPlayer::m_pInstance == nullptr)
        return;
    // An id the player does not own gives null, which the other overload ignores.
    SetBattleCardParam(nPos, CPlayer::m_pInstance->GetCardContainer()->GetCardDataByItemID(nCardId));
}

void CBattleQueue::RemoveBattleCardParam(int nPos)
{
    if (!IsPos(nPos) || CPlayer::m_pInstance == nullptr)
        return;
    auto it = m_mapQueue.find(nPos);
    if (it == m_mapQueue.end())
        return;
    if (it->second != nullptr)
        it->second->ResetCardBattleData();
    m_mapQueue.erase(it);
}

CCardData* CBattleQueue::GetBattleCardData(int nPos) const
{
    auto it = m_mapQueue.find(nPos);
    return it != m_mapQueue.end() ? it->second : nullptr;
}

bool CBattleQueue::CheckInBattleQueue(int nCardId) const
{
    // Stops at 5, so a friend helper's card with the same id does not count as the player's own.
    for (int nPos = MIN_POS; nPos <= MAX_OWN_POS; ++nPos)
    {
        const CCardData* pCard = GetBattleCardData(nPos);
        if (pCard != nullptr && pCard->GetCardItemID() == nCardId)
            return true;
    }
    return false;
}

int CBattleQueue::GetQueueLeaderShip() const
{
    int nSum = 0;
    for (int nPos = MIN_POS; nPos <= MAX_POS; ++nPos)
    {
        if (const CCardData* pCard = GetBattleCardData(nPos))
            nSum += pCard->GetCardLeaderShip();
    }
    return nSum;
}

int CBattleQueue::GetQueueCombatValue() const
{
    int nSum = 0;
    for (const auto& entry : m_mapQueue)
    {
        if (entry.second != nullptr)
            nSum += entry.second->GetCardCombatValue();
    }
    return nSum;
}

void CBattleQueue::ClearBattleQueue()
{
    m_mapQueue.clear();
}

void CBattleQueue::ResetQueue()
{
    // The cards are reset while the map can still reach them, so clearing it has to come last.
    for (auto& entry : m_mapQueue)
    {
        if (entry.second != nullptr)
            entry.second->ResetCardBattleData();
    }
    m_mapQueue.clear();
}

void CBattleQueue::InitFriendCard(int nPos, CCardData* pCard)
{
    if (!IsPos(nPos) || pCard == nullptr)
        return;
    pCard->GetBattleParam().m_nHp = TruncToInt(pCard->GetPropertyValue(CCardData::PROP_HP));
    m_mapQueue.emplace(nPos, pCard);
}
