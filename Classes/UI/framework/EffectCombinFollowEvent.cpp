/*
 * Runs an effect combination as a chain of waits instead of delayed parts. StartPlay creates one
 * wait per part with the part's index in its user tag, and OnWaitEnd uses that index to start the
 * part at a freshly computed position. A separate position wait recreates itself each time it runs
 * out and moves the running parts. OnWaitEnd and SingleEffectDone both finish in CheckEnd, which
 * reports the end once. The battle position has to be set before StartPlay, because with 0 no
 * position wait is created and none follows later.
 */
#include "UI/framework/EffectCombinFollowEvent.h"

#include "engine/Node.h"

#include "UI/framework/AnimationEffect.h"
#include "UI/framework/ParticleEffect.h"
#include "battle/PosMgr.h"
#include "game/GameLogicMgr.h"

CEffectCombinFollowEvent::CEffectCombinFollowEvent(int nCombinId, engine::Node* pParent,
                                                   const engine::Vec2& ptPos, float fRotation, float fDelay,
                                                   bool bFlag)
    : CEffectCombinEvent(nCombinId, pParent, ptPos, fRotation, fDelay, bFlag)
{
}

CEffectCombinFollowEvent::~CEffectCombinFollowEvent()
{
    // Ended or stopped combinations have stopped their waits already; this one goes
    // while it runs only with the event manager, whose events no longer tick.
    if (m_pFollow != nullptr)
        m_pFollow->release();
    m_pFollow = nullptr;
}

void CEffectCombinFollowEvent::SetFollow(engine::Node* pFollow)
{
    if (pFollow == m_pFollow)
        return;
    // The new node is retained before the old one is released, so it survives even when the old
    // node held the last reference to it.
    if (pFollow != nullptr)
        pFollow->retain();
    if (m_pFollow != nullptr)
        m_pFollow->release();
    m_pFollow = pFollow;
}

void CEffectCombinFollowEvent::StartPlay()
{
    m_pRow = FindRow();
    if (m_pRow == nullptr)
        return;
    for (int i = 0; i < m_pRow->GetEffectCount(); ++i)
    {
        const CEffectCombin::SEffect* pPart = m_pRow->GetEffect(i);
        if (pPart == nullptr)
            continue;
        CWaitEffect* pWait = new CWaitEffect(m_pNode, pPart->fTriggerTime, true);
        pWait->GetUserTag1().SetInt(i);
        pWait->RegisterCallBack(this, &CEffectCombinFollowEvent::OnWaitEnd);
        int nId = PlayThroughEffectMgr(pWait);
        // A wait that did not start never calls back, so counting it would keep m_nPendingWaits
        // above 0 and the combination would not end by itself.
        if (nId == 0)
            continue;
        m_setPendingWaits.insert(nId);
        ++m_nPendingWaits;
    }
    PlayShake(m_pRow->GetShake(), m_pRow->GetShakeDelay());
    CreateSetPosWait();
    // When no part got a wait, no callback will come, so the end has to be detected here; this
    // also stops the position wait just created.
    CheckEnd();
}

void CEffectCombinFollowEvent::OnWaitEnd(int nId)
{
    // StopWaits empties this set before it stops the waits, so their late end callbacks return
    // here and start nothing.
    if (m_setPendingWaits.erase(nId) == 0)
        return;
    --m_nPendingWaits;
    // The ended wait can still be found because the event manager destroys it only at the start of
    // a later tick.
    CBaseEvent* pWait = FindEvent(nId);
    int nIndex = pWait != nullptr ? static_cast<int>(pWait->GetUserTag1().GetInt()) : -1;
    const CEffectCombin::SEffect* pPart = m_pRow != nullptr ? m_pRow->GetEffect(nIndex) : nullptr;
    if (pPart != nullptr)
    {
        // The card may have moved while the part waited, so the position is taken again right
        // before the start.
        CalPlayPos();
        // The wait has already used up the part's trigger time; passing it again would delay the
        // part twice.
        PlaySingle(*pPart, 0.0f);
    }
    CheckEnd();
}

void CEffectCombinFollowEvent::CalPlayPos()
{
    if (m_pFollow != nullptr)
        m_ptPos = FindCardBindPos();
}

void CEffectCombinFollowEvent::CreateSetPosWait()
{
    if (m_nBattlePos == 0 || m_bEnded)
        return;
    CWaitEffect* pWait = new CWaitEffect(m_pNode, POSITION_INTERVAL, true);
    pWait->RegisterCallBack(this, &CEffectCombinFollowEvent::OnSetPosWaitEnd);
    m_nPosWaitId = PlayThroughEffectMgr(pWait);
}

void CEffectCombinFollowEvent::OnSetPosWaitEnd(int nId)
{
    if (nId != m_nPosWaitId)
        return;
    // The finished wait's id is dropped first, then CreateSetPosWait stores the id of the next
    // one.
    m_nPosWaitId = 0;
    if (m_pFollow != nullptr)
    {
        m_ptPos = FindCardBindPos();
        MovePartsTo(m_ptPos);
    }
    CreateSetPosWait();
}

void CEffectCombinFollowEvent::MovePartsTo(const engine::Vec2& ptPos)
{
    for (int nId : m_setRunning)
    {
        CBaseEvent* pEvent = FindEvent(nId);
        if (CAnimationEffect* pArmature = dynamic_cast<CAnimationEffect*>(pEvent))
            pArmature->SetPosition(ptPos);
        else if (CParticleEffect* pParticle = dynamic_cast<CParticleEffect*>(pEvent))
            pParticle->SetPosition(ptPos);
    }
}

void CEffectCombinFollowEvent::SingleEffectDone(int nId)
{
    if (m_setRunning.erase(nId) == 0)
        return;
    CheckEnd();
}

void CEffectCombinFollowEvent::CheckEnd()
{
    if (m_bEnded || !m_setRunning.empty() || m_nPendingWaits > 0)
        return;
    // Set before the waits are stopped, so a callback that re-enters CheckEnd returns and the end
    // is not reported twice.
    m_bEnded = true;
    StopWaits();
    OnEffectDone();
}

void CEffectCombinFollowEvent::StopWaits()
{
    if (m_nPosWaitId != 0)
    {
        // The member is cleared before the stop, so OnSetPosWaitEnd sees a different id and does
        // not create another wait.
        int nId = m_nPosWaitId;
        m_nPosWaitId = 0;
        StopOwnedEffect(nId);
    }
    std::set<int> setWaits;
    setWaits.swap(m_setPendingWaits);
    m_nPendingWaits = 0;
    for (int nId : setWaits)
        StopOwnedEffect(nId);
}

void CEffectCombinFollowEvent::StopPlay()
{
    CWaitEffect::StopPlay();
    m_bEnded = true;
    // Waits go before parts, otherwise a wait could still start a part after StopParts has gone
    // through the running set.
    StopWaits();
    StopParts();
    OnEffectDone();
}

engine::Vec2 CEffectCombinFollowEvent::FindCardBindPos() const
{
    // The followed node is the card's panel: its bind point at the card's current place,
    // size and scale.
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CPosMgr* pPosMgr = pLogic != nullptr ? pLogic->GetPosMgr() : nullptr;
    if (pPosMgr == nullptr || m_pFollow == nullptr)
        return engine::Vec2(0.0f, 0.0f);
    return pPosMgr->FindEffectPos(m_nTypeId, m_pFollow->getPosition(), m_pFollow->getContentSize(),
                                  m_bUpToDown, m_pFollow->getScale());
}
