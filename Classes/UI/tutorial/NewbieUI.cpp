/*
 * Runs the tutorial overlay: a "Newbie_HightCtrl" message brings a control and a step number, and
 * the overlay points at that control and filters touches so that only it can react. OnHightCtrl
 * stores the control, places the pointer and starts the step's delay; the step becomes ready when
 * the delay ends, or at once when there is none. While the panel is shown, the touch listener
 * hands the control its began, ended and cancelled calls, and a completed touch sends
 * "Newbie_UserComplete". m_bReady and m_bBeganPassed tie the delay, the pointer and the touches
 * together.
 */
#include "UI/tutorial/NewbieUI.h"

#include "engine/Armature.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Layout.h"
#include "engine/Node.h"
#include "engine/Touch.h"

#include "UI/framework/AnimationEffect.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/WaitEffect.h"
#include "core/MsgCenterMgr.h"
#include "core/TimeLog.h"
#include "game/GameLogicMgr.h"
#include "game/RequestSend.h"
#include "game/Roots.h"
#include "tables/NewbieInfo.h"

namespace
{
const char* const NAME = "NewbieUI";

CEventMgr* Events()
{
    CGameLogicMgr* pLogic = Logic();
    return pLogic != nullptr ? pLogic->GetEventMgr() : nullptr;
}

} // namespace

CNewbieUI::~CNewbieUI()
{
    if (CMsgCenterMgr* pMsgCenter = MsgCenter())
        pMsgCenter->RemoveRegister(this);
    RemoveTouchEvent();
    if (m_pHightCtrl != nullptr)
        m_pHightCtrl->release();
}

bool CNewbieUI::Init()
{
    // The order matters: CreateTouchPanel attaches to m_pRoot and does nothing while that is null,
    // so the root has to exist first.
    CreatePanel();
    CreateTouchPanel();
    if (CMsgCenterMgr* pMsgCenter = MsgCenter())
        pMsgCenter->RegisterMsg("Newbie_HightCtrl", this, &CNewbieUI::OnHightCtrl);
    return true;
}

void CNewbieUI::CreatePanel()
{
    engine::Layout* pPanel = engine::Layout::create();
    pPanel->setName(NAME);
    pPanel->setContentSize(engine::Director::getInstance()->getWinSize());
    InitUI(pPanel);
}

void CNewbieUI::CreateTouchPanel()
{
    if (m_pRoot == nullptr || m_pTouchNode != nullptr)
        return;
    m_pTouchNode = engine::Node::create();
    m_pTouchNode->setContentSize(engine::Director::getInstance()->getWinSize());
    m_pRoot->addChild(m_pTouchNode, 1);
}

bool CNewbieUI::ReleaseUI()
{
    // The listener and the wait go before the base class releases the screen, since both are
    // attached to m_pTouchNode. Zeroing m_nEffectId lets CreateEffect build a new pointer at a
    // later show.
    RemoveTouchEvent();
    StopWait();
    const bool bOk = CUIBase::ReleaseUI();
    m_nEffectId = 0;
    m_nAnimationId = 0;
    m_pPointer = nullptr;
    return bOk;
}

void CNewbieUI::OnShowPanel()
{
    AddTouchEvent();
    CreateEffect();
}

void CNewbieUI::OnHidePanel()
{
    RemoveTouchEvent();
    ShowNewbieEffect(false);
}

void CNewbieUI::AddTouchEvent()
{
    if (m_pTouchNode == nullptr)
        return;
    RemoveTouchEvent();
    m_pTouchListener = engine::EventListenerTouchOneByOne::create();
    m_pTouchListener->retain();
    m_pTouchListener->setSwallowTouches(true);
    m_pTouchListener->onTouchBegan = [this](engine::Touch* pTouch, engine::Event* pEvent)
    {
        if (!OnTouchBegan(pTouch))
            return false;
        // The control's own answer replaces the flag. If it refuses the touch, the overlay still
        // swallows it, but no ended or cancelled call follows and no timing starts.
        if (m_bBeganPassed)
            m_bBeganPassed = m_pHightCtrl->onTouchBegan(pTouch, pEvent);
        if (m_bBeganPassed)
            CRequestSend::StartTime(ETimeLogType_NewbieTouch, __FILE__, __func__, __LINE__);
        return true;
    };
    m_pTouchListener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    m_pTouchListener->onTouchEnded = [this](engine::Touch* pTouch, engine::Event* pEvent)
    {
        engine::Widget* pCtrl = m_pHightCtrl;
        if (!m_bBeganPassed || pCtrl == nullptr || !m_bReady)
            return;
        // The flag is cleared and an extra reference taken before the call, because the control's
        // handler may lead straight to another OnHightCtrl, which releases the old control and
        // changes m_pHightCtrl.
        m_bBeganPassed = false;
        pCtrl->retain();
        pCtrl->onTouchEnded(pTouch, pEvent);
        pCtrl->release();
        OnTouchEnded(pTouch);
    };
    m_pTouchListener->onTouchCancelled = [this](engine::Touch* pTouch, engine::Event* pEvent)
    {
        if (!m_bBeganPassed || m_pHightCtrl == nullptr)
            return;
        m_bBeganPassed = false;
        m_pHightCtrl->onTouchCancelled(pTouch, pEvent);
        OnTouchCancelled(pTouch);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        m_pTouchListener, m_pTouchNode);
}

void CNewbieUI::RemoveTouchEvent()
{
    DropTouchListener(m_pTouchListener);
    m_bBeganPassed = false;
}

bool CNewbieUI::IsRootShown() const
{
    return m_pRoot != nullptr && m_pRoot->isVisible();
}

// Unclaimed touches (nothing highlighted, overlay hidden) go on to the screens below;
// every claimed one is swallowed. Whether the control itself gets the began is decided
// here: it must be hit, the overlay ready and the control touch-enabled.
bool CNewbieUI::OnTouchBegan(engine::Touch* pTouch)
{
    m_bBeganPassed = false;
    if (m_pHightCtrl == nullptr || !IsRootShown() || pTouch == nullptr)
        return false;
    m_bBeganOnCtrl = m_pHightCtrl->hitTest(pTouch->getLocation());
    m_bBeganPassed = m_bBeganOnCtrl && m_bReady && m_pHightCtrl->isTouchEnabled();
    return true;
}

void CNewbieUI::OnTouchEnded(engine::Touch*)
{
    if (CTimeLog::m_pInstance != nullptr)
        CTimeLog::m_pInstance->EndTime(ETimeLogType_NewbieTouch, __FILE__, __func__, __LINE__);
    if (CMsgCenterMgr* pMsgCenter = MsgCenter())
        pMsgCenter->DispatchMsg("Newbie_UserComplete", m_nStep);
}

void CNewbieUI::OnTouchCancelled(engine::Touch*) {}

void CNewbieUI::OnHightCtrl(CMsgParam& param)
{
    engine::Widget* pCtrl = static_cast<engine::Widget*>(param.m_pObj);
    if (pCtrl == nullptr)
        return;
    // Held while highlighted: a screen may drop the control (a list refilled) before the
    // step ends.
    pCtrl->retain();
    // The new control is retained before the old one is released, so highlighting the same control
    // twice cannot drop its last reference in between.
    if (m_pHightCtrl != nullptr)
        m_pHightCtrl->release();
    m_pHightCtrl = pCtrl;
    m_nStep = param.m_nInt;
    m_bBeganPassed = false;
    // The old wait must end before StartWait stores a new id, and the pointer is placed first
    // because StartWait shows it at once when there is no delay.
    StopWait();
    ResetPoint();
    StartWait();
}

void CNewbieUI::StartWait()
{
    const CNewbieInfo* pInfo = FindRecord<CNewbieInfo>(TABLE_NEWBIE, m_nStep);
    const float fDelay = pInfo != nullptr ? pInfo->GetDelayTime() : 0.0f;
    if (fDelay > 0.0f && m_pTouchNode != nullptr)
    {
        m_bReady = false;
        CWaitEffect* pWait = new CWaitEffect(m_pTouchNode, fDelay, false);
        pWait->RegisterCallBack(this, &CNewbieUI::OnStartWaitEnd);
        m_nWaitId = PlayEffectEvent(pWait);
        // An id of 0 means that no wait is running, so the code falls through to the ready state
        // rather than leaving the step locked.
        if (m_nWaitId != 0)
        {
            ShowNewbieEffect(false);
            return;
        }
    }
    m_bReady = true;
    ShowNewbieEffect(true);
}

void CNewbieUI::StopWait()
{
    if (m_nWaitId == 0)
        return;
    // m_nWaitId is zeroed and the callback unregistered before StopPlay, so stopping the wait
    // cannot mark the step ready.
    const int nId = m_nWaitId;
    m_nWaitId = 0;
    CEventMgr* pEvents = Events();
    CBaseEvent* pEvent = pEvents != nullptr ? pEvents->FindEvent(nId) : nullptr;
    if (auto* pWait = dynamic_cast<CWaitEffect*>(pEvent))
    {
        pWait->UnRegisterCallBack(this);
        pWait->StopPlay();
    }
}

void CNewbieUI::OnStartWaitEnd(int nId)
{
    // Accepts only the current wait: if wait 7 was replaced by wait 9, a late call for 7 is
    // ignored.
    if (nId != m_nWaitId)
        return;
    m_bReady = true;
    m_nWaitId = 0;
    ResetPoint();
    ShowNewbieEffect(true);
}

void CNewbieUI::ResetPoint()
{
    if (m_pHightCtrl == nullptr || m_pTouchNode == nullptr)
        return;
    // Finds the control's centre from its anchor: with anchor (0, 0), size 100 x 40 and world
    // position (200, 300) the result is (250, 320), before conversion to the touch node's space.
    // An anchor of 0.5 adds nothing.
    const engine::Vec2& ptAnchor = m_pHightCtrl->getAnchorPoint();
    const engine::Size& size = m_pHightCtrl->getContentSize();
    engine::Vec2 ptWorld = m_pHightCtrl->getWorldPosition();
    ptWorld.x += (0.5f - ptAnchor.x) * size.width;
    ptWorld.y += (0.5f - ptAnchor.y) * size.height;
    m_ptPointer = m_pTouchNode->convertToNodeSpaceAR(ptWorld);
    ResetAnimation();
}

void CNewbieUI::ResetAnimation()
{
    if (m_pPointer == nullptr || m_pHightCtrl == nullptr)
        return;
    m_pPointer->setPosition(m_ptPointer);
    m_ptCtrlWorld = m_pHightCtrl->getWorldPosition();
}

void CNewbieUI::FrameOnMove(float)
{
    if (!IsRootShown() || m_pHightCtrl == nullptr)
        return;
    // Follows a control that moves while highlighted. m_ptCtrlWorld is its position at the last
    // pointer placement.
    if (m_pHightCtrl->getWorldPosition() != m_ptCtrlWorld)
        ResetPoint();
}

void CNewbieUI::CreateEffect()
{
    if (m_nEffectId != 0 || m_pTouchNode == nullptr)
        return;
    CEffectCombinEvent* pEffect =
        new CEffectCombinEvent(COMBIN_POINTER, m_pTouchNode, m_ptPointer, 0.0f, 0.0f, true);
    pEffect->RegisterTriggerCallBack(this, &CNewbieUI::OnCreateEffectStart);
    pEffect->RegisterCallBack(this, &CNewbieUI::OnEffectEnd);
    m_nEffectId = PlayEffectEvent(pEffect);
}

void CNewbieUI::OnCreateEffectStart(int nId)
{
    m_nAnimationId = nId;
    CEventMgr* pEvents = Events();
    auto* pAnimation =
        dynamic_cast<CAnimationEffect*>(pEvents != nullptr ? pEvents->FindEvent(nId) : nullptr);
    m_pPointer = pAnimation != nullptr ? pAnimation->GetArmature() : nullptr;
    if (m_pPointer == nullptr)
        return;
    // The animation may start before the first highlight or during a delay, when ShowNewbieEffect
    // had no pointer to act on; following m_bReady keeps it hidden until the step is ready.
    m_pPointer->setVisible(m_bReady);
    ResetAnimation();
}

// The pointer loops for ever; should its combination end anyway, the armature is gone.
void CNewbieUI::OnEffectEnd(int)
{
    m_pPointer = nullptr;
    m_nAnimationId = 0;
}

void CNewbieUI::ShowNewbieEffect(bool bShow)
{
    if (m_pPointer != nullptr)
        m_pPointer->setVisible(bShow);
}
