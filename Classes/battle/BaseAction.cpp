/*
 * Runs one action record as a timed effect and holds a reference to the armature it animates.
 * StartPlay calls RunAction, and a false result goes to FailPlay; StopPlay ends the action from
 * outside. Both endings share m_bStopped, so between them StopAction and OnEffectDone run once.
 */
#include "battle/BaseAction.h"

#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"

#include "Support/Log.h"
#include "Support/Utility.h"
#include "tables/ActionData.h"

CBaseAction::CBaseAction(CActionData* pData, engine::Node* pNode, float fDelay, bool bFlag)
    : CWaitEffect(EEventType_Action, pNode, fDelay, bFlag)
    , m_pActionData(pData)
{
}

CBaseAction::~CBaseAction()
{
    SetArmature(nullptr);
}

engine::Armature* CBaseAction::LoadBoneArmature(engine::Bone*& pBone) const
{
    pBone = nullptr;
    if (m_pActionData == nullptr)
        return nullptr;
    const std::string& strFile = m_pActionData->GetBoneFile();
    if (strFile.empty() || !engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(strFile))
        return nullptr;
    engine::Armature* pArmature = engine::Armature::create(FindName(strFile));
    // The armature is returned even when the bone is not found, so callers must test pBone
    // separately.
    if (pArmature != nullptr)
        pBone = pArmature->getBone(m_pActionData->GetBoneName());
    return pArmature;
}

void CBaseAction::BindArmature(engine::Armature* pArmature)
{
    SetArmature(pArmature);
    if (pArmature == nullptr)
        return;
    pArmature->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* pArm, engine::MovementEventType eType, const std::string& strName)
        { EndPlay(pArm, eType, strName); });
}

void CBaseAction::SetArmature(engine::Armature* pArmature)
{
    if (pArmature == m_pArmature)
        return;
    // Retaining the new armature before releasing the old one keeps it alive even if the old one
    // held its last reference.
    if (pArmature != nullptr)
        pArmature->retain();
    if (m_pArmature != nullptr)
    {
        // The callback captures a bare this, so an armature that outlives the action must not keep
        // it.
        m_pArmature->getAnimation()->setMovementEventCallFunc(nullptr);
        m_pArmature->release();
    }
    m_pArmature = pArmature;
}

void CBaseAction::StartPlay()
{
    if (!RunAction())
        FailPlay("it cannot run");
}

bool CBaseAction::RunAction()
{
    m_bRunning = true;
    return true;
}

void CBaseAction::FailPlay(const char* szWhy)
{
    if (m_bStopped)
        return;
    if (Log* pLog = Log::Current())
        pLog->WriteDebugLog("action %d (row %d): %s; it ends now", m_nEventID,
                            m_pActionData != nullptr ? m_pActionData->GetId() : 0, szWhy);
    // Set before the calls below, so a StopPlay made from inside them returns at once.
    m_bStopped = true;
    StopAction();
    OnEffectDone();
}

void CBaseAction::StopPlay()
{
    if (m_bStopped)
        return;
    m_bStopped = true;
    CWaitEffect::StopPlay();
    StopAction();
    OnEffectDone();
}
