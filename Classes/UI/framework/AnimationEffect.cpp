/*
 * Plays one movement of an armature as an effect. StartPlay loads the file, creates and places the
 * armature and hooks its movement events to EndPlay; a completed movement or a stop goes through
 * Finish, which takes the armature off screen and reports the end. The reference to the armature
 * and the count on its file are held until the destructor, which gives both back.
 */
#include "UI/framework/AnimationEffect.h"

#include "engine/Armature.h"
#include "engine/FadeOut.h"

#include "UI/framework/AniEffArmatureLoadMgr.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"

namespace
{
CAniEffArmatureLoadMgr* ArmatureLoadMgr()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetAniEffArmatureLoadMgr() : nullptr;
}
} // namespace

CAnimationEffect::CAnimationEffect(engine::Node* pParent, const engine::Vec2& ptPos,
                                   const std::string& strFile, int nMovement, float fRotation, float fDelay,
                                   bool bFlag)
    : CWaitEffect(EEventType_Animation, pParent, fDelay, bFlag)
    , m_ptPos(ptPos)
    , m_strFile(strFile)
    , m_nMovement(nMovement)
    , m_fRotation(fRotation)
{
}

CAnimationEffect::~CAnimationEffect()
{
    if (m_pArmature != nullptr)
    {
        // The callback captures this, so it must be gone before the effect is, in case something
        // else keeps the armature alive.
        m_pArmature->getAnimation()->setMovementEventCallFunc(nullptr);
        // Still on screen only when the effect goes while it plays (the event manager's
        // end): nothing may keep animating for it.
        if (m_pArmature->getParent() != nullptr && IsEngineAlive())
        {
            m_pArmature->getAnimation()->stop();
            m_pArmature->removeFromParentAndCleanup(true);
        }
        m_pArmature->release();
        m_pArmature = nullptr;
    }
    if (m_bLoaded)
    {
        if (CAniEffArmatureLoadMgr* pLoadMgr = ArmatureLoadMgr())
            pLoadMgr->UnLoad(m_strFile, UnloadDelay());
        m_bLoaded = false;
    }
}

float CAnimationEffect::UnloadDelay()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CClientStateMgr* pStates = pLogic != nullptr ? pLogic->GetClientStateMgr() : nullptr;
    if (pStates != nullptr && (pStates->IsFightState() || pStates->IsPlotFightState()))
        return 30.0f;
    return 10.0f;
}

std::string CAnimationEffect::ArmatureNameOf(const std::string& strFile)
{
    std::string::size_type nSlash = strFile.rfind('/');
    std::string strName = nSlash == std::string::npos ? strFile : strFile.substr(nSlash + 1);
    // Only the last extension goes: "fx/boom.a.json" gives "boom.a", and a name without a dot
    // stays whole.
    std::string::size_type nDot = strName.rfind('.');
    if (nDot != std::string::npos)
        strName.erase(nDot);
    return strName;
}

void CAnimationEffect::StartPlay()
{
    if (m_pNode == nullptr)
    {
        // The missing parent was reported when the delay began.
        OnEffectDone();
        return;
    }
    if (m_strFile.empty())
    {
        LogCannotStart("no armature file");
        OnEffectDone();
        return;
    }
    CAniEffArmatureLoadMgr* pLoadMgr = ArmatureLoadMgr();
    // Remembers whether this effect was counted as a user, so that after a failed load the
    // destructor does not take off another effect's count.
    m_bLoaded = pLoadMgr != nullptr && pLoadMgr->Load(m_strFile);
    if (!m_bLoaded)
    {
        LogCannotStart("armature file %s cannot be read", m_strFile.c_str());
        OnEffectDone();
        return;
    }
    std::string strName = ArmatureNameOf(m_strFile);
    engine::Armature* pArmature = engine::Armature::create(strName);
    // The failures from here on leave the file counted; m_bLoaded makes the destructor give it
    // back.
    if (pArmature == nullptr)
    {
        LogCannotStart("no armature named %s in %s", strName.c_str(), m_strFile.c_str());
        OnEffectDone();
        return;
    }
    int nMovements = pArmature->getAnimation()->getMovementCount();
    if (m_nMovement < 0 || m_nMovement >= nMovements)
    {
        LogCannotStart("armature %s has no movement %d (it has %d)", strName.c_str(), m_nMovement,
                       nMovements);
        OnEffectDone();
        return;
    }
    m_pArmature = pArmature;
    // This reference keeps the armature alive after Finish removes it from the parent, which can
    // happen inside the armature's own movement event.
    m_pArmature->retain();
    m_pArmature->setPosition(m_ptPos);
    m_pArmature->setRotation(m_fRotation);
    m_pArmature->getAnimation()->setSpeedScale(m_fSpeed);
    m_pArmature->getAnimation()->playWithIndex(m_nMovement);
    m_pArmature->setScale(m_fScale);
    m_pNode->addChild(m_pArmature, m_nZOrder);
    m_pArmature->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* pDone, engine::MovementEventType eType, const std::string& strMovement)
        { EndPlay(pDone, eType, strMovement); });
}

void CAnimationEffect::EndPlay(engine::Armature* pArmature, engine::MovementEventType eType,
                               const std::string& strMovement)
{
    (void)pArmature;
    (void)strMovement;
    if (eType != engine::MOVEMENT_COMPLETE || m_bPauseFrame)
        return;
    Finish();
}

void CAnimationEffect::StopPlay()
{
    CWaitEffect::StopPlay();
    Finish();
}

void CAnimationEffect::Finish()
{
    // Null when stopped in the delay or when the start failed; otherwise the pointer is kept for
    // the destructor to release.
    if (m_pArmature != nullptr)
    {
        m_pArmature->getAnimation()->setMovementEventCallFunc(nullptr);
        m_pArmature->getAnimation()->stop();
        m_pArmature->removeFromParentAndCleanup(true);
    }
    OnEffectDone();
}

void CAnimationEffect::OutFade(float fSeconds)
{
    // The fade does not end the effect: the armature stays on the parent, faded out, until Finish
    // or the destructor removes it.
    if (m_pArmature != nullptr && m_pArmature->getParent() != nullptr)
        m_pArmature->runAction(engine::FadeOut::create(fSeconds));
}

void CAnimationEffect::SetVisible(bool bVisible)
{
    if (m_pArmature != nullptr)
        m_pArmature->setVisible(bVisible);
}

void CAnimationEffect::SetPosition(const engine::Vec2& ptPos)
{
    // Kept so that a position set during the delay is the one StartPlay uses.
    m_ptPos = ptPos;
    if (m_pArmature != nullptr)
        m_pArmature->setPosition(ptPos);
}
