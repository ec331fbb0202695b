/*
 * Plays the parts of one table row together as a single effect. StartPlay looks up the row and
 * creates an animation or particle effect for each part, and m_setRunning holds the ids of those
 * still playing. Each part's end callback removes its id, and the end of the last one ends the
 * combination. Stopping, fading, pausing and hiding are passed on to the parts by looking up the
 * same ids.
 */
#include "UI/framework/EffectCombinEvent.h"

#include "UI/framework/AnimationEffect.h"
#include "UI/framework/ParticleEffect.h"
#include "tables/ETable.h"
#include "tables/TableDataMgr.h"

CEffectCombinEvent::CEffectCombinEvent(int nCombinId, engine::Node* pParent, const engine::Vec2& ptPos,
                                       float fRotation, float fDelay, bool bFlag)
    : CWaitEffect(EEventType_Combin, pParent, fDelay, bFlag)
    , m_nCombinId(nCombinId)
    , m_ptPos(ptPos)
    , m_fRotation(fRotation)
{
}

CEffectCombinEvent::~CEffectCombinEvent() = default;

void CEffectCombinEvent::UnRegisterTriggerCallBack(engine::Ref* pReceiver)
{
    if (pReceiver != nullptr)
        m_mapTrigger.erase(pReceiver);
}

// A null result means the effect has already ended through OnEffectDone, so the caller must return
// without ending it again.
const CEffectCombin* CEffectCombinEvent::FindRow()
{
    if (m_pNode == nullptr)
    {
        // The missing parent was reported when the delay began.
        OnEffectDone();
        return nullptr;
    }
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CEffectCombin* pRow =
        pTables != nullptr ? pTables->GetData<CEffectCombin>(TABLE_EFFECT_COMBIN, m_nCombinId) : nullptr;
    if (pRow == nullptr)
    {
        LogCannotStart("no effect combination %d", m_nCombinId);
        OnEffectDone();
        return nullptr;
    }
    if (pRow->GetEffectCount() <= 0)
    {
        LogCannotStart("effect combination %d has no parts", m_nCombinId);
        OnEffectDone();
        return nullptr;
    }
    // Overwrites the rotation given to the constructor, so it has to happen before PlaySingle
    // passes it to the parts.
    if (pRow->IsForceNoRotate())
        m_fRotation = 0.0f;
    return pRow;
}

void CEffectCombinEvent::StartPlay()
{
    const CEffectCombin* pRow = FindRow();
    if (pRow == nullptr)
        return;
    for (int i = 0; i < pRow->GetEffectCount(); ++i)
    {
        const CEffectCombin::SEffect* pPart = pRow->GetEffect(i);
        // The trigger time becomes the part's own delay, counted from here: a part with 0.5 starts
        // half a second after StartPlay.
        if (pPart != nullptr)
            PlaySingle(*pPart, pPart->fTriggerTime);
    }
    PlayShake(pRow->GetShake(), pRow->GetShakeDelay());
    // With no part running no SingleEffectDone will ever come, so the combination has to end
    // itself here.
    if (m_setRunning.empty())
        OnEffectDone();
}

void CEffectCombinEvent::PlaySingle(const CEffectCombin::SEffect& part, float fDelay)
{
    CWaitEffect* pEffect = nullptr;
    // Any type but 0 is an animation; 0 is a particle effect. Both are created on the
    // combination's parent, at the same position and rotation.
    if (part.nType != 0)
    {
        CAnimationEffect* pArmature =
            new CAnimationEffect(m_pNode, m_ptPos, part.strFile, 0, m_fRotation, fDelay, true);
        pArmature->SetZOrder(part.nOrder);
        pArmature->SetScale(part.fScale);
        pEffect = pArmature;
    }
    else
    {
        CParticleEffect* pParticle =
            new CParticleEffect(m_pNode, m_ptPos, part.strFile, 0.0f, m_fRotation, fDelay, true);
        pParticle->SetZOrder(part.nOrder);
        pParticle->SetScale(part.fScale);
        pEffect = pParticle;
    }
    // Tags and callbacks are set before the part is played, because PlayThroughEffectMgr takes
    // over the reference and may already have released the part when it returns 0.
    pEffect->GetUserTag1() = m_UserTag1;
    pEffect->GetUserTag2() = m_UserTag2;
    AddCallBack(pEffect, part.bCallBack);
    // A part never ends before it is handled, so its id is in the set before its end.
    int nId = PlayThroughEffectMgr(pEffect);
    if (nId != 0)
        m_setRunning.insert(nId);
}

void CEffectCombinEvent::AddCallBack(CWaitEffect* pPart, bool bAnnounced)
{
    // Only parts marked in the row announce their start to the trigger receivers. The id a
    // receiver gets is that of the part, not of the combination.
    if (bAnnounced)
    {
        for (const auto& entry : m_mapTrigger)
            pPart->AddStartCallBack(entry.first, entry.second);
    }
    pPart->RegisterCallBack(this, &CEffectCombinEvent::SingleEffectDone);
}

void CEffectCombinEvent::SingleEffectDone(int nId)
{
    // An id not in the set is ignored, so a repeated end cannot finish the combination twice. With
    // parts 11, 12 and 13 running, the end of 12 leaves 11 and 13, and only the last of them ends
    // the whole.
    if (m_setRunning.erase(nId) == 0)
        return;
    if (m_setRunning.empty())
        OnEffectDone();
}

void CEffectCombinEvent::StopParts()
{
    std::set<int> setParts;
    // The swap empties the member set first, so an end reported while stopping finds no id and
    // does nothing. It also keeps the loop on a set nobody else changes.
    setParts.swap(m_setRunning);
    for (int nId : setParts)
        StopOwnedEffect(nId);
}

// The base class is stopped first, then the parts. Since StopOwnedEffect removes this effect from
// their callbacks, their ends are not reported here, and the combination runs its own end
// callbacks once they are all stopped.
void CEffectCombinEvent::StopPlay()
{
    CWaitEffect::StopPlay();
    StopParts();
    OnEffectDone();
}

void CEffectCombinEvent::OutFade(float fSeconds)
{
    for (int nId : m_setRunning)
    {
        CBaseEvent* pEvent = FindEvent(nId);
        // An id that is no longer found gives null, fails both casts and is skipped.
        if (CAnimationEffect* pArmature = dynamic_cast<CAnimationEffect*>(pEvent))
            pArmature->OutFade(fSeconds);
        else if (CParticleEffect* pParticle = dynamic_cast<CParticleEffect*>(pEvent))
            pParticle->OutFade(fSeconds);
    }
}

void CEffectCombinEvent::SetPauseFrame(bool bPause)
{
    for (int nId : m_setRunning)
    {
        // Only animation parts are paused; particle parts fail the cast and play on.
        if (CAnimationEffect* pArmature = dynamic_cast<CAnimationEffect*>(FindEvent(nId)))
            pArmature->SetPauseFrame(bPause);
    }
}

void CEffectCombinEvent::SetVisible(bool bVisible)
{
    // Reaches only parts in the set at the time of the call: before StartPlay has filled it
    // nothing happens, and the value is not kept for later parts.
    for (int nId : m_setRunning)
    {
        CBaseEvent* pEvent = FindEvent(nId);
        if (CAnimationEffect* pArmature = dynamic_cast<CAnimationEffect*>(pEvent))
            pArmature->SetVisible(bVisible);
        else if (CParticleEffect* pParticle = dynamic_cast<CParticleEffect*>(pEvent))
            pParticle->SetVisible(bVisible);
    }
}

void CEffectCombinEvent::PlayShake(int nShakeId, float fDelay)
{
    (void)nShakeId;
    (void)fDelay;
}
