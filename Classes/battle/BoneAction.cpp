/*
 * Plays an armature movement on a widget by hanging a clone of the widget on one of the armature's
 * bones and hiding the original meanwhile. CreateAction builds the hidden armature and clone,
 * RunAction swaps them in, and a chain of short waits keeps the clone at the original's position.
 * The movement's end event leads to StopPlay; StopAction takes the clone and armature down and
 * shows the original again.
 */
#include "battle/BoneAction.h"

#include "engine/Armature.h"
#include "engine/Widget.h"

#include "cards/CardArmatureMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/ActionData.h"

namespace
{
// How often the copy catches up with the widget it stands for.
const float FOLLOW_STEP = 0.001f;
}

CBoneAction::CBoneAction(CActionData* pData, bool bAttack, engine::Node* pNode, engine::Widget* pParent,
                         float fDelay, bool bFlag, int nCardPos)
    : CBaseAction(pData, pNode, fDelay, bFlag)
    , m_pParentWidget(pParent)
    , m_bAttack(bAttack)
    , m_nCardPos(nCardPos)
{
    // Held until the destructor, because the armature is added to this parent only when
    // CreateAction runs, which may be later.
    if (m_pParentWidget != nullptr)
        m_pParentWidget->retain();
}

CBoneAction::~CBoneAction()
{
    if (m_pCopy != nullptr)
        m_pCopy->release();
    if (m_pParentWidget != nullptr)
        m_pParentWidget->release();
}

const std::string& CBoneAction::GetMovement() const
{
    return m_bAttack ? m_pActionData->GetAttack() : m_pActionData->GetDefense();
}

bool CBoneAction::CreateAction()
{
    // An armature already bound means the work is done, so RunAction can call this whether or not
    // the action was created beforehand.
    if (m_pArmature != nullptr)
        return true;
    engine::Widget* pWidget = dynamic_cast<engine::Widget*>(m_pNode);
    if (m_pActionData == nullptr || pWidget == nullptr || m_pParentWidget == nullptr)
        return false;
    engine::Bone* pBone = nullptr;
    engine::Armature* pArmature = LoadBoneArmature(pBone);
    if (pArmature == nullptr || pBone == nullptr)
        return false;
    engine::Widget* pCopy = pWidget->clone();
    if (pCopy == nullptr)
        return false;
    // This reference belongs to the action. StopAction releases it and clears m_pCopy, which keeps
    // the destructor from releasing it a second time.
    pCopy->retain();
    pCopy->setVisible(false);
    m_pCopy = pCopy;
    // Clones leave armatures out: an enemy panel's copy gets its card's armature again.
    if (Logic() != nullptr && Logic()->GetCardArmatureMgr() != nullptr)
        Logic()->GetCardArmatureMgr()->AddCloneArmature(m_nCardPos, pCopy);
    pBone->addDisplay(pCopy, 0);
    pBone->changeDisplayWithIndex(0, true);
    BindArmature(pArmature);
    pArmature->setVisible(false);
    // Using the widget's own z-order keeps the drawing depth when the armature takes its place.
    m_pParentWidget->addChild(pArmature, pWidget->getLocalZOrder());
    return true;
}

bool CBoneAction::RunAction()
{
    if (!CreateAction())
        return false;
    // Checked before anything is swapped, so an unknown movement returns false with the original
    // widget still visible.
    const engine::ArmatureData* pData = m_pArmature->getArmatureData();
    if (pData == nullptr || pData->findMovement(GetMovement()) < 0)
        return false;
    m_bRunning = true;
    m_pCopy->setPosition(m_pNode->getPosition());
    m_pCopy->setVisible(true);
    m_pNode->setVisible(false);
    m_pArmature->setVisible(true);
    m_pArmature->getAnimation()->play(GetMovement(), -1, 1);
    StartFollowWait();
    return true;
}

void CBoneAction::StartFollowWait()
{
    // Each wait starts the next one when it ends; this test is what breaks the chain after a stop.
    if (m_bStopped)
        return;
    CWaitEffect* pWait = new CWaitEffect(m_pNode, FOLLOW_STEP, false);
    pWait->RegisterCallBack(this, &CBoneAction::OnFollowWaitEnd);
    m_nFollowWaitId = PlayThroughEffectMgr(pWait);
}

void CBoneAction::OnFollowWaitEnd(int nId)
{
    if (nId != m_nFollowWaitId)
        return;
    m_nFollowWaitId = 0;
    if (m_pCopy != nullptr && m_pNode != nullptr)
        m_pCopy->setPosition(m_pNode->getPosition());
    StartFollowWait();
}

void CBoneAction::EndPlay(engine::Armature* pArmature, engine::MovementEventType eType,
                          const std::string& strMovement)
{
    (void)strMovement;
    if (pArmature != m_pArmature)
        return;
    // Completing a loop counts as the end too, so a looping movement plays through only once.
    if (eType == engine::MOVEMENT_LOOP_COMPLETE || eType == engine::MOVEMENT_COMPLETE)
        StopPlay();
}

void CBoneAction::StopAction()
{
    if (m_nFollowWaitId != 0)
    {
        // The id is cleared before the wait is stopped, so a callback arriving during the stop no
        // longer matches in OnFollowWaitEnd and starts no new wait.
        const int nId = m_nFollowWaitId;
        m_nFollowWaitId = 0;
        StopOwnedEffect(nId);
    }
    if (m_pCopy != nullptr)
    {
        m_pCopy->stopAllActions();
        m_pCopy->release();
        m_pCopy = nullptr;
    }
    if (m_pArmature != nullptr)
    {
        m_pArmature->getAnimation()->pause();
        if (engine::Bone* pBone = m_pArmature->getBone(m_pActionData->GetBoneName()))
            pBone->removeDisplay(0);
        m_pArmature->removeFromParent();
        SetArmature(nullptr);
    }
    // Outside the armature test, so the original reappears even when no armature was built.
    if (m_pNode != nullptr)
        m_pNode->setVisible(true);
}
