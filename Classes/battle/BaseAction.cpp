#include "battle/BaseAction.h"

#include "engine/Armature.h"

#include "Support/Log.h"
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

void CBaseAction::SetArmature(engine::Armature* pArmature)
{
    if (pArmature == m_pArmature)
        return;
    if (pArmature != nullptr)
        pArmature->retain();
    if (m_pArmature != nullptr)
    {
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
