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
    if (pEffect == nullptr)
        return 0;
    CEventMgr* pEventMgr = GetEventMgr();
    if (pEventMgr == nullptr)
    {
        // Nothing can run it, and nobody else will own it.
        pEffect->release();
        return 0;
    }
    pEffect->RegisterCallBack(this, &CEffectMgr::OnEffectDone);
    int nId = pEventMgr->RegisterEvent(pEffect);
    if (nId != 0)
        AddEffect(nId);
    return nId;
}

bool CEffectMgr::StopEffect(int nId)
{
    CEventMgr* pEventMgr = GetEventMgr();
    CEffectBaseEvent* pEffect =
        pEventMgr != nullptr ? dynamic_cast<CEffectBaseEvent*>(pEventMgr->FindEvent(nId)) : nullptr;
    if (pEffect == nullptr)
        return false;
    pEffect->StopPlay();
    return true;
}
