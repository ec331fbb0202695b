/*
 * Links two kinds of events: the parts of a combination and the moves that carry them.
 * PlayMoveEffect registers OnEffectStartPlay as the combination's trigger callback; for each
 * announced part it creates a move tagged with the part's id. When the move ends, OnEffectEndPlay
 * reads that tag and stops the part. Events are passed on as ids and looked up again in each
 * callback, so none is kept as a pointer between calls.
 */
#include "UI/framework/EffectMoveHelper.h"

#include "engine/Armature.h"
#include "engine/EngineLog.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"

#include "UI/framework/AnimationEffect.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/ParticleEffect.h"
#include "game/GameLogicMgr.h"

namespace
{
CEventMgr* EventMgr()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetEventMgr() : nullptr;
}
} // namespace

CEffectMoveHelper::~CEffectMoveHelper()
{
    if (m_pNode != nullptr)
        m_pNode->release();
    m_pNode = nullptr;
}

CEffectCombinEvent* CEffectMoveHelper::PlayMoveEffect(int nCombinId, engine::Node* pNode,
                                                      const engine::Vec2& ptTarget, float fDuration)
{
    m_ptTarget = ptTarget;
    m_fDuration = fDuration;
    // Retaining first matters when the same node is passed again: releasing it first could destroy
    // it.
    if (pNode != nullptr)
        pNode->retain();
    if (m_pNode != nullptr)
        m_pNode->release();
    m_pNode = pNode;
    if (pNode == nullptr)
        engine::engineLog("CEffectMoveHelper::PlayMoveEffect: no node for effect combination " +
                          std::to_string(nCombinId));

    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CEffectMgr* pEffectMgr = pLogic != nullptr ? pLogic->GetEffectMgr() : nullptr;
    if (pEffectMgr == nullptr)
        return nullptr;
    CEffectCombinEvent* pCombin =
        new CEffectCombinEvent(nCombinId, pNode, engine::Vec2(0.0f, 0.0f), 0.0f, 0.0f, false);
    pCombin->RegisterTriggerCallBack(this, &CEffectMoveHelper::OnEffectStartPlay);
    // A refused combination has already been released by the event manager, so its pointer must
    // not be handed out.
    return pEffectMgr->PlayEffect(pCombin) != 0 ? pCombin : nullptr;
}

void CEffectMoveHelper::OnEffectStartPlay(int nId)
{
    CEventMgr* pEventMgr = EventMgr();
    CBaseEvent* pEvent = pEventMgr != nullptr ? pEventMgr->FindEvent(nId) : nullptr;
    engine::Node* pMoved = nullptr;
    if (CParticleEffect* pParticle = dynamic_cast<CParticleEffect*>(pEvent))
        pMoved = pParticle->GetParticle();
    else if (CAnimationEffect* pArmature = dynamic_cast<CAnimationEffect*>(pEvent))
        pMoved = pArmature->GetArmature();
    else
        return;
    engine::Vec2 ptFrom = m_pNode != nullptr ? m_pNode->getPosition() : engine::Vec2(0.0f, 0.0f);
    CMoveEffect* pMove = new CMoveEffect(pMoved, ptFrom, m_ptTarget, m_fDuration, this,
                                         &CEffectMoveHelper::OnEffectEndPlay, 0.0f, false);
    // The end callback receives the move's id, not the part's, so the part's id travels in the
    // tag.
    pMove->GetUserTag1().SetInt(nId);
    // pEventMgr cannot be null here, since a part was found through it. The move is registered
    // directly and does not enter the effect manager's running set.
    pEventMgr->RegisterEvent(pMove);
}

void CEffectMoveHelper::OnEffectEndPlay(int nId)
{
    CEventMgr* pEventMgr = EventMgr();
    CBaseEvent* pMove = pEventMgr != nullptr ? pEventMgr->FindEvent(nId) : nullptr;
    if (pMove == nullptr)
        return;
    int nPartId = static_cast<int>(pMove->GetUserTag1().GetInt());
    // If the part ended earlier and has been destroyed, the lookup gives null and nothing is
    // stopped.
    if (CEffectBaseEvent* pPart = dynamic_cast<CEffectBaseEvent*>(pEventMgr->FindEvent(nPartId)))
        pPart->StopPlay();
}
