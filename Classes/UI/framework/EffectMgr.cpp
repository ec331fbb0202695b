/*
 * Plays effects through an event manager, the one given at construction or else the logic
 * manager's, and stops them by looking the id up there.
 */
#include "UI/framework/EffectMgr.h"

#include "UI/framework/EffectBaseEvent.h"
#include "UI/framework/EventMgr.h"
#include "game/GameLogicMgr.h"

CEventMgr* CEffectMgr::GetEventMgr() const
{
    if (m_pEventMgr != nullptr)
        return m_pEventMgr;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetEventMgr() : nullptr;
}

int CEffectMgr::PlayEffect(CEffectBaseEvent* pEffect)
{
    return CEventMgr::PlayTracked(GetEventMgr(), pEffect, this, &CEffectMgr::OnEffectDone, m_setEffect);
}

bool CEffectMgr::StopEffect(int nId)
{
    CEventMgr* pEventMgr = GetEventMgr();
    CEffectBaseEvent* pEffect =
        pEventMgr != nullptr ? dynamic_cast<CEffectBaseEvent*>(pEventMgr->FindEvent(nId)) : nullptr;
    // FindEvent also returns ended events not yet destroyed, so this can succeed for an id that
    // ContainEffect no longer reports.
    if (pEffect == nullptr)
        return false;
    pEffect->StopPlay();
    return true;
}
