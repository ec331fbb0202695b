/*
 * Plays a particle file on a parent node and times its end with a second effect. When the
 * inherited delay is over, StartPlay creates the system and registers a plain wait whose callback
 * is EndPlay; EndPlay passes the system to a wait-and-remove or takes it off directly, then
 * reports the effect done. m_pParticle stands for one reference owned here, and m_nLifeWaitId is
 * non-zero while the life wait is pending.
 */
#include "UI/framework/ParticleEffect.h"

#include "engine/FadeOut.h"
#include "engine/ParticleSystem.h"

#include "UI/framework/WaitDel.h"

CParticleEffect::CParticleEffect(engine::Node* pParent, const engine::Vec2& ptPos, const std::string& strFile,
                                 float fUnused, float fRotation, float fDelay, bool bFlag)
    : CWaitEffect(EEventType_Particle, pParent, fDelay, bFlag)
    , m_ptPos(ptPos)
    , m_strFile(strFile)
    , m_fUnused(fUnused)
    , m_fRotation(fRotation)
{
    (void)m_fUnused;
}

CParticleEffect::~CParticleEffect()
{
    if (m_pParticle != nullptr)
    {
        // Only when the effect goes while its system still shows (the event manager's end).
        if (m_pParticle->getParent() != nullptr && IsEngineAlive())
            m_pParticle->removeFromParentAndCleanup(true);
        m_pParticle->release();
        m_pParticle = nullptr;
    }
}

void CParticleEffect::StartPlay()
{
    if (m_pNode == nullptr)
    {
        // The missing parent was reported when the delay began.
        OnEffectDone();
        return;
    }
    engine::ParticleSystem* pParticle =
        m_strFile.empty() ? nullptr : engine::ParticleSystem::create(m_strFile);
    if (pParticle == nullptr)
    {
        LogCannotStart("particle file %s cannot be read", m_strFile.c_str());
        OnEffectDone();
        return;
    }
    m_pParticle = pParticle;
    // This reference is separate from the parent's, so the pointer stays valid even if the parent
    // drops the system early.
    m_pParticle->retain();
    m_pParticle->setPosition(m_ptPos);
    m_pParticle->setRotation(m_fRotation);
    m_pParticle->setScale(m_fScale);
    m_pNode->addChild(m_pParticle, m_nZOrder);

    float fDuration = m_pParticle->getDuration();
    // A negative duration marks an endless system: -1 gives a wait of 600 s, while 3 gives 3 s.
    float fLife = fDuration < 0.0f ? ENDLESS_LIFE : fDuration;
    CWaitEffect* pLife = new CWaitEffect(m_pNode, fLife, true);
    pLife->RegisterCallBack(this, &CParticleEffect::EndPlay);
    m_nLifeWaitId = PlayThroughEffectMgr(pLife);
    // An id of 0 means that the wait was refused and its callback cannot be counted on, so the
    // effect ends now.
    if (m_nLifeWaitId == 0)
        EndPlay(0);
}

void CParticleEffect::EndPlay(int nId)
{
    (void)nId;
    m_nLifeWaitId = 0;
    if (m_pParticle != nullptr)
    {
        engine::ParticleSystem* pParticle = m_pParticle;
        // Cleared before the reference is passed on, so neither the destructor nor a second
        // EndPlay releases it again.
        m_pParticle = nullptr;
        bool bFinite = pParticle->getDuration() >= 0.0f;
        // Stopped at program end, after the engine: no cleanup through its freed managers.
        const bool bAlive = IsEngineAlive();
        if (bFinite && bAlive && pParticle->getParent() != nullptr && GetEffectMgr() != nullptr)
        {
            // The wait-and-remove takes over this effect's reference; should it be
            // refused, it has dropped that reference already.
            if (PlayThroughEffectMgr(new CWaitDel(pParticle, FADE_OUT_TIME, true)) == 0)
                pParticle->removeFromParentAndCleanup(true);
        }
        else
        {
            pParticle->removeFromParentAndCleanup(bAlive);
            pParticle->release();
        }
    }
    OnEffectDone();
}

void CParticleEffect::StopPlay()
{
    CWaitEffect::StopPlay();
    if (m_nLifeWaitId != 0)
    {
        int nId = m_nLifeWaitId;
        // Zeroed before the wait is stopped, so anything called from the stop sees no pending
        // wait.
        m_nLifeWaitId = 0;
        StopOwnedEffect(nId);
    }
    EndPlay(0);
}

void CParticleEffect::OutFade(float fSeconds)
{
    if (m_pParticle != nullptr && m_pParticle->getParent() != nullptr)
        m_pParticle->runAction(engine::FadeOut::create(fSeconds));
}

void CParticleEffect::SetVisible(bool bVisible)
{
    // Acts on a running system only and is not remembered for a later start, unlike SetPosition,
    // which stores its value.
    if (m_pParticle != nullptr)
        m_pParticle->setVisible(bVisible);
}

void CParticleEffect::SetPosition(const engine::Vec2& ptPos)
{
    m_ptPos = ptPos;
    if (m_pParticle != nullptr)
        m_pParticle->setPosition(ptPos);
}
