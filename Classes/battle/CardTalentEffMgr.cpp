/*
 * Applies the talents of the live heroes in two separate ways, both chosen by an active talent
 * that has a ratio for the picked class. Property bonuses are added to the fight cards and logged
 * in m_vApplied, which DelTalentSkillProp later plays back to subtract them. Visual effects are
 * started through CCardBufEffMgr and kept by slot in m_mapEffect until DelEffect or Clear stops
 * them. Neither undo touches the other's records, so leaving a fight state fully takes both.
 */
#include "battle/CardTalentEffMgr.h"

#include "UI/framework/EffectCombinFollowEvent.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/CardBufEffMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/BattleQueue.h"
#include "player/CardData.h"
#include "tables/ETable.h"
#include "tables/InbornSkillParam.h"
#include "tables/TableDataMgr.h"

namespace
{
// Accepts a null card, so the slot look-ups can be passed straight in.
const CInbornSkillParam* FindTalent(const CCardData* pCard)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pTables == nullptr || pCard == nullptr)
        return nullptr;
    return pTables->GetData<CInbornSkillParam>(TABLE_INBORN_SKILL, pCard->GetInbornSkillID());
}

bool IsHeroLive(int nPos)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CBattleMgr* pBattle = pLogic != nullptr ? pLogic->GetBattleMgr() : nullptr;
    return pBattle != nullptr && pBattle->IsPlayerLive(nPos);
}

// The fight's own card of a hero slot, when it holds a card.
CCardData* FightCard(int nPos)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CCardData* pCard = pPlayer != nullptr ? pPlayer->GetBattleHelper()->GetCardData(nPos) : nullptr;
    return pCard != nullptr && pCard->GetCardItemID() > 0 ? pCard : nullptr;
}

// The ratio of a live hero's active talent for the select attribute; null when none.
const SInbornSelectRatio* ActiveRatio(const CInbornSkillParam* pTalent, int nSelectAttr)
{
    // A result other than null also proves that pTalent is not null; both Add methods rely on this
    // before they use the talent.
    return pTalent != nullptr && pTalent->IsActive() ? pTalent->GetSelectRatioParam(nSelectAttr) : nullptr;
}
} // namespace

void CCardTalentEffMgr::AddTalentSkillProp(int nSelectAttr)
{
    for (int nPos = CBattleHelper::MIN_SLOT; nPos <= CBattleHelper::MAX_HERO_SLOT; ++nPos)
    {
        CCardData* pCard = IsHeroLive(nPos) ? FightCard(nPos) : nullptr;
        const CInbornSkillParam* pTalent = FindTalent(pCard);
        const SInbornSelectRatio* pRatio = ActiveRatio(pTalent, nSelectAttr);
        std::vector<int> vProps;
        if (pRatio == nullptr || !pTalent->GetPropID(vProps) || vProps.empty())
            continue;
        // Set only once a hero qualifies, so a class that no talent answers to leaves the former
        // value in place.
        m_nSelectAttr = nSelectAttr;
        for (int nProp : vProps)
        {
            // An id outside the property range is skipped; the talent's other properties still get
            // their bonus.
            if (nProp < 0 || nProp >= CCardData::PROP_COUNT)
                continue;
            // With a ratio of 0.2 and a property of 500, operation 1 adds 0.2 and any other
            // operation adds 0.2 * 500 = 100.
            const float fValue = pRatio->nOpe == OPE_ADD_VALUE
                                     ? pRatio->fRatio
                                     : pRatio->fRatio * pCard->GetPropertyValue(nProp);
            pCard->AddDynamicProperty(nProp, fValue);
            // The computed amount is stored, not the ratio, because the property may have changed
            // by the time the bonus is taken off.
            m_vApplied.push_back(SAppliedProp{nPos, pCard, pCard->GetCardItemID(), nProp, fValue});
        }
    }
}

void CCardTalentEffMgr::DelTalentSkillProp()
{
    std::vector<SAppliedProp> vApplied;
    // The log is emptied before anything else, so no bonus can be subtracted twice, and the
    // records are dropped even when there is no player.
    vApplied.swap(m_vApplied);
    m_nSelectAttr = 0;
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return;
    CBattleHelper* pHelper = pPlayer->GetBattleHelper();
    for (const SAppliedProp& applied : vApplied)
    {
        // A card that was emptied or loaded anew since carries the bonus no longer.
        CCardData* pCard = pHelper->GetCardData(applied.nPos);
        // The card object of a slot can be reused for another card, so the item id is compared as
        // well as the pointer. A null card fails the first comparison, since logged pointers are
        // never null.
        if (pCard != applied.pCard || pCard->GetCardItemID() != applied.nCardId)
            continue;
        pCard->ReduceDynamicProperty(applied.nProp, applied.fValue);
    }
}

void CCardTalentEffMgr::AddTalentSkillEffect(int nSelectAttr)
{
    for (int nPos = CBattleHelper::MIN_SLOT; nPos <= CBattleHelper::MAX_HERO_SLOT; ++nPos)
    {
        const CInbornSkillParam* pTalent = IsHeroLive(nPos) ? FindTalent(FightCard(nPos)) : nullptr;
        if (ActiveRatio(pTalent, nSelectAttr) != nullptr)
            AddEffect(nPos, pTalent->GetEffect(), pTalent->GetEffectPoint());
    }
}

bool CCardTalentEffMgr::AddEffect(int nPos, int nEffect, int nPoint)
{
    // Asks whether the effect can still be found, not whether the slot has an entry: an id left
    // behind by an effect that has ended does not block a new one and is overwritten below.
    if (FindEffect(nPos) != nullptr || nEffect <= 0)
        return true;
    CEffectCombinFollowEvent* pEffect = CCardBufEffMgr::CreateCardEffect(nPos, nEffect, nPoint, 0.0f);
    if (pEffect == nullptr)
        return true;
    const int nId = CCardBufEffMgr::PlayCardEffect(pEffect);
    if (nId != 0)
        m_mapEffect[nPos] = nId;
    return true;
}

void CCardTalentEffMgr::DelEffect(int nPos)
{
    auto it = m_mapEffect.find(nPos);
    if (it == m_mapEffect.end())
        return;
    const int nId = it->second;
    // Erased before stopping, so whatever the stop sets off already finds the slot empty.
    m_mapEffect.erase(it);
    CCardBufEffMgr::StopCardEffect(nId, nullptr);
}

void CCardTalentEffMgr::DeleteTalentSkill()
{
    // A dead hero's slot keeps its entry here; DelEffect for that slot or Clear removes it.
    for (int nPos = CBattleHelper::MIN_SLOT; nPos <= CBattleHelper::MAX_HERO_SLOT; ++nPos)
        if (IsHeroLive(nPos))
            DelEffect(nPos);
}

CEffectCombinFollowEvent* CCardTalentEffMgr::FindEffect(int nPos) const
{
    auto it = m_mapEffect.find(nPos);
    return it != m_mapEffect.end() ? CCardBufEffMgr::FindCardEffect(it->second) : nullptr;
}

// Stops the effects of all slots, dead heroes included. The property bonuses stay until
// DelTalentSkillProp.
void CCardTalentEffMgr::Clear()
{
    std::map<int, int> mapOld;
    mapOld.swap(m_mapEffect);
    for (const auto& entry : mapOld)
        CCardBufEffMgr::StopCardEffect(entry.second, nullptr);
}

const CInbornSkillParam* CCardTalentEffMgr::GetCardInbornSkillParam(int nPos)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    // Reads the line-up card from the battle queue, not the fight's own card that the bonuses go
    // to.
    return pPlayer != nullptr ? FindTalent(pPlayer->GetBattleQueue()->GetBattleCardData(nPos)) : nullptr;
}

int CCardTalentEffMgr::GetCardProp(int nPos)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    const CCardData* pCard =
        pPlayer != nullptr ? pPlayer->GetBattleQueue()->GetBattleCardData(nPos) : nullptr;
    return pCard != nullptr ? pCard->GetCardMainProperty() : 0;
}
