/*
 * Keeps the state of a trial run: chapter and checkpoint progress, the opponent's captains, cards
 * and correct rates, and the remaining health and anger of the player's own cards. The setters
 * fill this state, and UpdateBattleData later writes a fight's outcome back into it. Opponent data
 * sits in fixed arrays with checked indexes, whereas the player's cards form a list that grows on
 * demand and is searched by card id.
 */
#include "arena/TrialCom.h"

#include "UI/arena/CrusadeUI.h"
#include "UI/framework/UIManager.h"
#include "battle/BattleHelper.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardContainer.h"
#include "player/CardData.h"

// Clears the reset count directly instead of through SetResetCount, so an open crusade screen is
// not refreshed. Clearing the card list also invalidates pointers obtained from FindMyCardInfo.
void CTrialCom::Reset()
{
    m_bLoaded = 0;
    m_nResetCount = 0;
    m_nCheckPoint = 0;
    m_nNextReward = 0;
    m_vecMyCardInfo.clear();
    ResetCheckPointCaptain();
    ResetCheckPointCard();
    ResetCheckPointCardInfo();
    m_nChapter = 0;
    m_nOpponentLevel = 0;
    m_strOpponentName.clear();
    ResetCheckPointCorrectRate();
    m_nCrusadeCoin = 0;
}

void CTrialCom::SetResetCount(int nCount)
{
    // Stored before the screen is refreshed, so a redraw that reads the count finds the new value.
    // Without an open screen only the count changes.
    m_nResetCount = nCount;
    if (CCrusadeUI* pMap = CUIManager::FindScreen<CCrusadeUI>(EUIType_CrusadeUI))
        pMap->ShowRestart();
}

void CTrialCom::SetChapter(int nChapter)
{
    // Out-of-range chapters are clamped, not ignored: -1 becomes 0 and CHAPTER_COUNT becomes
    // CHAPTER_COUNT - 1, so the stored value stays a zero-based index.
    m_nChapter = nChapter < 0 ? 0 : (nChapter >= CHAPTER_COUNT ? CHAPTER_COUNT - 1 : nChapter);
}

void CTrialCom::SetCheckPointCaptain(int nIndex, int nCardId, int nLevel, int nStar)
{
    // A refused call leaves the earlier entry in place. Passing card id 0 therefore does not empty
    // a slot; ResetCheckPointCaptain does that.
    if (nIndex < 0 || nIndex >= CHECK_POINT_COUNT || nCardId <= 0)
        return;
    m_CheckPointCaptain[nIndex] = {nCardId, nLevel, nStar};
}

const STrialCardParam* CTrialCom::GetCheckPointCaptainByIndex(int nIndex) const
{
    // Null means a bad index only. A slot that was never filled comes back as a
    // default-constructed entry, so callers must look at its card id.
    return nIndex >= 0 && nIndex < CHECK_POINT_COUNT ? &m_CheckPointCaptain[nIndex] : nullptr;
}

void CTrialCom::ResetCheckPointCaptain()
{
    for (STrialCardParam& captain : m_CheckPointCaptain)
        captain = STrialCardParam();
}

void CTrialCom::SetCheckPointCard(int nIndex, int nCardId, int nLevel, int nStar)
{
    if (nIndex < 0 || nIndex >= OPPONENT_CARD_COUNT || nCardId <= 0)
        return;
    m_CheckPointCard[nIndex] = {nCardId, nLevel, nStar};
}

const STrialCardParam* CTrialCom::GetCheckPointCardByIndex(int nIndex) const
{
    return nIndex >= 0 && nIndex < OPPONENT_CARD_COUNT ? &m_CheckPointCard[nIndex] : nullptr;
}

void CTrialCom::ResetCheckPointCard()
{
    for (STrialCardParam& card : m_CheckPointCard)
        card = STrialCardParam();
}

void CTrialCom::SetCheckPointCardInfo(int nIndex, int nCardId, int nHp, int nAnger, int nMaxHp)
{
    // This array has the same index range as m_CheckPointCard but is filled and reset separately,
    // so setting one leaves the other unchanged.
    if (nIndex < 0 || nIndex >= OPPONENT_CARD_COUNT || nCardId <= 0)
        return;
    m_CheckPointCardInfo[nIndex] = {nCardId, nHp, nAnger, nMaxHp};
}

const STrialCheckPointCardInfo* CTrialCom::GetCheckPointCardInfoByIndex(int nIndex) const
{
    return nIndex >= 0 && nIndex < OPPONENT_CARD_COUNT ? &m_CheckPointCardInfo[nIndex] : nullptr;
}

void CTrialCom::ResetCheckPointCardInfo()
{
    for (STrialCheckPointCardInfo& info : m_CheckPointCardInfo)
        info = STrialCheckPointCardInfo();
}

const STrialCheckPointCardInfo* CTrialCom::GetCheckPointCardInfoByCardItemId(int nCardId) const
{
    if (nCardId <= 0)
        return nullptr;
    for (const STrialCheckPointCardInfo& info : m_CheckPointCardInfo)
    {
        if (info.nCardId == nCardId)
            return &info;
    }
    return nullptr;
}

// Changes the first entry with this id and keeps its maximum health. An unknown id is dropped,
// unlike in UpdateMyCardInfo, which adds it.
void CTrialCom::UpdateCheckPointCardInfo(int nCardId, int nHp, int nAnger)
{
    if (nCardId <= 0)
        return;
    for (STrialCheckPointCardInfo& info : m_CheckPointCardInfo)
    {
        if (info.nCardId != nCardId)
            continue;
        info.nHp = nHp;
        info.nAnger = nAnger;
        return;
    }
}

void CTrialCom::SetCheckPointCorrectRate(int nClass, int nRate)
{
    if (nClass >= 1 && nClass <= QUESTION_CLASS_COUNT)
        m_CheckPointCorrectRate[nClass - 1] = nRate;
}

int CTrialCom::GetCheckPointCorrectRateByType(int nClass) const
{
    return nClass >= 1 && nClass <= QUESTION_CLASS_COUNT ? m_CheckPointCorrectRate[nClass - 1] : 0;
}

void CTrialCom::ResetCheckPointCorrectRate()
{
    for (int& nRate : m_CheckPointCorrectRate)
        nRate = 0;
}

bool CTrialCom::IsOwned(int nCardId)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    return nCardId > 0 && pPlayer != nullptr &&
           pPlayer->GetCardContainer()->GetCardDataByItemID(nCardId) != nullptr;
}

void CTrialCom::SetMyCardInfo(int nCardId, int nHp, int nAnger)
{
    // Appends without searching for the id, so the list should be cleared by Reset before it is
    // filled again; FindMyCardInfo returns only the first entry of a repeated id.
    if (IsOwned(nCardId))
        m_vecMyCardInfo.push_back({nCardId, nHp, nAnger, 0});
}

// The pointer refers into the vector and is valid only until the list next grows or is cleared.
STrialCardInfo* CTrialCom::FindMyCardInfo(int nCardId)
{
    if (nCardId <= 0)
        return nullptr;
    for (STrialCardInfo& info : m_vecMyCardInfo)
    {
        if (info.nCardId == nCardId)
            return &info;
    }
    return nullptr;
}

const STrialCardInfo* CTrialCom::GetMyCardInfoByCardId(int nCardId) const
{
    return const_cast<CTrialCom*>(this)->FindMyCardInfo(nCardId);
}

void CTrialCom::UpdateMyCardInfo(int nCardId, int nHp, int nAnger)
{
    if (!IsOwned(nCardId))
        return;
    // An existing entry is changed in place and keeps its fourth value; a card seen for the first
    // time is appended below with that value at 0.
    if (STrialCardInfo* pInfo = FindMyCardInfo(nCardId))
    {
        pInfo->nHp = nHp;
        pInfo->nAnger = nAnger;
        return;
    }
    m_vecMyCardInfo.push_back({nCardId, nHp, nAnger, 0});
}

void CTrialCom::UpdateBattleData(bool bRoundLimit)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return;
    CBattleHelper* pFight = pPlayer->GetBattleHelper();
    for (int nSlot = CBattleHelper::MIN_SLOT; nSlot <= CBattleHelper::MAX_SLOT; ++nSlot)
    {
        const CCardData* pCard = pFight->GetCardData(nSlot);
        // An empty slot is skipped, so the stored entry of a card that no longer occupies a slot
        // keeps its earlier values.
        if (pCard == nullptr || pCard->GetCardItemID() <= 0)
            continue;
        // When the round limit ended the fight, cards on both sides are stored with no health: one
        // with 30 left is saved as 0, while its anger is kept.
        const int nHp = bRoundLimit ? 0 : pCard->GetBattleParam().m_nHp;
        // The slot decides the side, because the same card id may occur on both. Slots up to
        // MAX_HERO_SLOT are the player's, higher ones the opponent's.
        if (nSlot <= CBattleHelper::MAX_HERO_SLOT)
            UpdateMyCardInfo(pCard->GetCardItemID(), nHp, pCard->GetCurAngerNums());
        else
            UpdateCheckPointCardInfo(pCard->GetCardItemID(), nHp, pCard->GetCurAngerNums());
    }
}
