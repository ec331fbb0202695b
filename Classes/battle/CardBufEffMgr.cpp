/*
 * Keeps the buff icons of the battle cards by slot and offers static helpers to create, play, find
 * and stop follow effects. Adding and removing go through the slot's SCardBufEff, which in turn
 * uses those helpers. An effect is first built by CreateCardEffect and then handed to
 * PlayCardEffect; from there on it is known only by its id, which FindCardEffect turns back into a
 * pointer while the event is running.
 */
#include "battle/CardBufEffMgr.h"

#include "engine/Widget.h"

#include "UI/battle/StandUI.h"
#include "UI/framework/EffectCombinFollowEvent.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/UIManager.h"
#include "battle/BattleMgr.h"
#include "game/GameLogicMgr.h"
#include "tables/BufferParam.h"
#include "tables/ETable.h"
#include "tables/TableDataMgr.h"

namespace
{
// A buff of this state makes its card immune to control.
const int BUFF_STATE_IMMUNE_CONTROL = 2;

CEventMgr* EventMgr()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetEventMgr() : nullptr;
}

const CBufferParam* FindBuff(int nBuffId)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    return pTables != nullptr ? pTables->GetData<CBufferParam>(TABLE_BUFF, nBuffId) : nullptr;
}
} // namespace

bool CCardBufEffMgr::AddBufEff(int nPos, int nBuffId, float fDelay)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CBattleMgr* pBattle = pLogic != nullptr ? pLogic->GetBattleMgr() : nullptr;
    if (pBattle == nullptr || !pBattle->IsCardLive(nPos))
        return false;
    // The entry is created on first use. Its slot number must be set before Add, which uses it to
    // find the card's panel. The result is true even if the buff has no icon to show.
    SCardBufEff& card = m_mapCardBufEff[nPos];
    card.nPos = nPos;
    card.Add(nBuffId, fDelay);
    return true;
}

void CCardBufEffMgr::DelBufEff(int nPos, int nBuffId)
{
    auto it = m_mapCardBufEff.find(nPos);
    if (it == m_mapCardBufEff.end())
        return;
    SCardBufEff& card = it->second;
    card.Del(nBuffId);
    // The state comes from the buff table, so the sweep runs even when the buff had no icon listed
    // here.
    const CBufferParam* pBuff = FindBuff(nBuffId);
    if (pBuff == nullptr || pBuff->GetState() != BUFF_STATE_IMMUNE_CONTROL)
        return;
    // With icons A, B and C of states 2, 1 and 2, removing A leaves B and C; index 0 keeps B,
    // index 1 removes C, and the size test then ends the loop with only B left.
    for (std::size_t i = 0; i < card.vBufEff.size();)
    {
        const CBufferParam* pOther = FindBuff(card.vBufEff[i].nBuffId);
        if (pOther == nullptr)
            return;
        if (pOther->GetState() != BUFF_STATE_IMMUNE_CONTROL)
        {
            ++i;
            continue;
        }
        // Del removes the entry at i, so the same index is looked at again.
        card.Del(card.vBufEff[i].nBuffId);
    }
}

void CCardBufEffMgr::DelBufEff(int nPos)
{
    auto it = m_mapCardBufEff.find(nPos);
    if (it == m_mapCardBufEff.end())
        return;
    it->second.DelAll();
    // Erasing by key does nothing if the entry has already gone while its effects were being
    // stopped.
    m_mapCardBufEff.erase(nPos);
}

void CCardBufEffMgr::DelAllBufEff()
{
    std::map<int, SCardBufEff> mapOld;
    // The member is emptied before the first effect stops, so the loop runs over a private map
    // that later additions or removals cannot touch.
    mapOld.swap(m_mapCardBufEff);
    for (auto& entry : mapOld)
        entry.second.DelAll();
}

void CCardBufEffMgr::SetEffectVisible(int nPos, bool bVisible)
{
    auto it = m_mapCardBufEff.find(nPos);
    if (it != m_mapCardBufEff.end())
        it->second.SetEffectVisible(bVisible);
}

void CCardBufEffMgr::SetAllVisible(bool bVisible)
{
    for (auto& entry : m_mapCardBufEff)
        entry.second.SetEffectVisible(bVisible);
}

const SCardBufEff* CCardBufEffMgr::FindCardBufEff(int nPos) const
{
    auto it = m_mapCardBufEff.find(nPos);
    // The pointer stays valid while other slots are added or removed, but not after this slot's
    // entry is deleted.
    return it != m_mapCardBufEff.end() ? &it->second : nullptr;
}

CEffectCombinFollowEvent* CCardBufEffMgr::CreateCardEffect(int nPos, int nEffect, int nPoint, float fDelay)
{
    CUIManager* pUI = CUIManager::m_pInstance;
    CStandUI* pStand = pUI != nullptr ? pUI->FindUI<CStandUI>(EUIType_StandUI) : nullptr;
    // All three are checked before the effect is allocated, so a null result leaves nothing to
    // release.
    if (pStand == nullptr || pStand->GetSpecialEffects() == nullptr || pStand->GetCardPanel(nPos) == nullptr)
        return nullptr;
    CEffectCombinFollowEvent* pEffect = new CEffectCombinFollowEvent(
        nEffect, pStand->GetSpecialEffects(), pStand->GetCardBindPos(nPos, nPoint), 0.0f, fDelay, true);
    pEffect->SetBattlePos(nPos);
    pEffect->SetFollow(pStand->GetCardPanel(nPos));
    pEffect->SetTypeId(nPoint);
    return pEffect;
}

int CCardBufEffMgr::PlayCardEffect(CEffectCombinFollowEvent* pEffect)
{
    if (pEffect == nullptr)
        return 0;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CEffectMgr* pEffects = pLogic != nullptr ? pLogic->GetEffectMgr() : nullptr;
    if (pEffects == nullptr)
    {
        // The caller gives up its reference with the call: when no manager can take the effect it
        // is released here, and the pointer must not be used after a result of 0.
        pEffect->release();
        return 0;
    }
    return pEffects->PlayEffect(pEffect);
}

CEffectCombinFollowEvent* CCardBufEffMgr::FindCardEffect(int nId)
{
    CEventMgr* pEvents = EventMgr();
    // Rejects the id 0 of an icon that never played, as well as ids whose event has ended.
    if (pEvents == nullptr || nId <= 0 || !pEvents->ContainEvent(nId))
        return nullptr;
    // An id that belongs to another kind of event gives null instead of a wrongly typed pointer.
    return dynamic_cast<CEffectCombinFollowEvent*>(pEvents->FindEvent(nId));
}

bool CCardBufEffMgr::StopCardEffect(int nId, engine::Ref* pReceiver)
{
    CEffectCombinFollowEvent* pEffect = FindCardEffect(nId);
    if (pEffect == nullptr)
        return false;
    // Must come before StopPlay, so that the receiver is not called back for a stop it asked for
    // itself.
    if (pReceiver != nullptr)
        pEffect->UnRegisterCallBack(pReceiver);
    pEffect->StopPlay();
    return true;
}
