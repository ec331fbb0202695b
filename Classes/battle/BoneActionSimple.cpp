/*
 * Mounts an existing node on one bone of an armature, plays one movement and hands the node back
 * to its parent afterwards. RunAction builds the armature through CreateAction, registers the hold
 * wait and starts the movement. The end comes from EndPlay when there is no hold time, otherwise
 * from the wait's callback, and both go through StopPlay. StopAction dismounts the node and drops
 * the armature, whose pointer also tells whether anything is built.
 */
#include "battle/BoneActionSimple.h"

#include "engine/Armature.h"

#include "Support/Log.h"
#include "UI/framework/EventMgr.h"
#include "tables/ActionData.h"

CBoneActionSimple::CBoneActionSimple(CActionData* pData, engine::Node* pNode, float fDelay,
                                     const engine::Vec2& ptPos, float fHoldTime)
    : CBaseAction(pData, pNode, fDelay, false)
    , m_pParent(pNode != nullptr ? pNode->getParent() : nullptr)
    , m_ptPos(ptPos)
    , m_fHoldTime(fHoldTime)
{
    // Retained until the destructor, because StopAction may have to put the node back under this
    // parent.
    if (m_pParent != nullptr)
        m_pParent->retain();
    if (pNode != nullptr)
        pNode->setVisible(false);
}

CBoneActionSimple::~CBoneActionSimple()
{
    if (m_pParent != nullptr)
        m_pParent->release();
}

bool CBoneActionSimple::CreateAction()
{
    // A repeated call keeps the armature already built, so RunAction may follow an earlier
    // CreateAction.
    if (m_pArmature != nullptr)
        return true;
    if (m_pNode == nullptr || m_pActionData == nullptr || m_pParent == nullptr)
        return false;
    m_pNode->setVisible(true);
    engine::Bone* pBone = nullptr;
    engine::Armature* pArmature = LoadBoneArmature(pBone);
    if (pArmature == nullptr)
        return false;
    if (pBone == nullptr)
    {
        if (Log* pLog = Log::Current())
            pLog->WriteDebugLog("CBoneActionSimple::CreateAction: armature %s has no bone %s",
                                m_pActionData->GetBoneFile().c_str(), m_pActionData->GetBoneName().c_str());
        return false;
    }
    if (m_fScale != 1.0f)
        pBone->setScale(m_fScale);
    // Read before the node is mounted, so that the armature takes over the node's depth among the
    // parent's children.
    const int nZOrder = m_pNode->getLocalZOrder();
    pBone->addDisplay(m_pNode, 0);
    m_bMounted = true;
    if (m_pActionData->IsInitHideTarget())
        m_pNode->setOpacity(0);
    pBone->setIgnoreMovementBoneData(true);
    pBone->changeDisplayWithIndex(0, true);
    BindArmature(pArmature);
    m_pParent->addChild(pArmature, nZOrder);
    pArmature->setPosition(m_ptPos);
    return true;
}

bool CBoneActionSimple::RunAction()
{
    if (!CreateAction())
        return false;
    // An armature without the movement is refused before the hold wait is registered, so a failed
    // run leaves no wait behind.
    const engine::ArmatureData* pData = m_pArmature->getArmatureData();
    if (pData == nullptr || pData->findMovement(m_pActionData->GetAttack()) < 0)
        return false;
    CreateActionWaitEvent();
    m_pArmature->getAnimation()->play(m_pActionData->GetAttack(), -1, 0);
    return true;
}

void CBoneActionSimple::CreateActionWaitEvent()
{
    if (m_fHoldTime <= 0.0f || m_nHoldWaitId != 0)
        return;
    CEventMgr* pEventMgr = GetEventMgr();
    if (pEventMgr == nullptr)
        return;
    CWaitEffect* pWait = new CWaitEffect(m_pParent, m_fHoldTime, false);
    pWait->RegisterCallBack(this, &CBoneActionSimple::OnActionWaitEventEnd);
    m_nHoldWaitId = pEventMgr->RegisterEvent(pWait);
}

void CBoneActionSimple::OnActionWaitEventEnd(int nId)
{
    if (nId != m_nHoldWaitId)
        return;
    m_nHoldWaitId = 0;
    StopPlay();
}

void CBoneActionSimple::EndPlay(engine::Armature* pArmature, engine::MovementEventType eType,
                                const std::string& strMovement)
{
    (void)strMovement;
    if (eType != engine::MOVEMENT_COMPLETE || pArmature != m_pArmature)
        return;
    // The wait is registered just before the movement starts, so the hold is not counted from the
    // last frame: with a hold of 2 and a movement of 0.5, the paused last frame stays for about
    // 1.5.
    if (m_fHoldTime <= 0.0f)
    {
        StopPlay();
        return;
    }
    m_pArmature->getAnimation()->pause();
    m_rectLast = m_pArmature->getBoundingBox();
}

void CBoneActionSimple::StopPlay()
{
    if (m_nHoldWaitId != 0)
    {
        // The id is cleared first, so a callback arriving while the wait is being stopped fails
        // the comparison in OnActionWaitEventEnd and cannot enter StopPlay again.
        const int nId = m_nHoldWaitId;
        m_nHoldWaitId = 0;
        StopOwnedEffect(nId);
    }
    CBaseAction::StopPlay();
}

void CBoneActionSimple::StopAction()
{
    if (m_pArmature == nullptr)
        return;
    // Measured while the armature still exists; GetLastRect can then be read after it is gone.
    m_rectLast = m_pArmature->getBoundingBox();
    m_pArmature->getAnimation()->pause();
    if (m_bMounted && m_pNode != nullptr)
    {
        m_bMounted = false;
        // This reference keeps the node alive between leaving the bone and being added to the
        // parent again.
        m_pNode->retain();
        if (engine::Bone* pBone = m_pArmature->getBone(m_pActionData->GetBoneName()))
            pBone->removeDisplay(0);
        if (m_pParent != nullptr && m_pNode->getParent() == nullptr)
            m_pParent->addChild(m_pNode);
        m_pNode->release();
    }
    m_pArmature->removeFromParent();
    SetArmature(nullptr);
}
