/*
 * Carries a screen from binding to teardown. InitUI stores the root and runs the derived screen's
 * binding and listener steps; afterwards the screen plays effects and blinks, remembering effects
 * by event id and blinks by node tag. Effects leave the set when they end, through a callback, or
 * when they are stopped. The managers are looked up on each use and may be absent, in which case
 * the work is skipped.
 */
#include "UI/framework/UIBase.h"

#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/Repeat.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"

#include "UI/framework/EffectBaseEvent.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/UIToolHelper.h"
#include "core/MsgCenterMgr.h"
#include "core/SoundHelper.h"
#include "game/GameLogicMgr.h"
#include "tables/ConfigMgr.h"

namespace
{
const float BLINK_FIRST_FADE_IN = 0.1f;

// Null without a logic manager, which lets the destructor run without one.
CEventMgr* EventMgr()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetEventMgr() : nullptr;
}
} // namespace

CUIBase::~CUIBase()
{
    // An effect that outlives the screen must not call back into it.
    if (CEventMgr* pEventMgr = EventMgr())
    {
        for (int nId : m_setEffectEvent)
        {
            // Only the callback is removed here; stopping the effects is left to ReleaseUI, which
            // has to run before deletion.
            if (CBaseEvent* pEvent = pEventMgr->FindEvent(nId))
                pEvent->UnRegisterCallBack(this);
        }
    }
    // Screens drop their message-centre keys themselves; this catches one that forgot.
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetMsgCenterMgr() != nullptr)
        pLogic->GetMsgCenterMgr()->RemoveRegister(this);
    // The pointer is dropped without a release, so the root's reference has to be given back
    // elsewhere.
    m_pRoot = nullptr;
    m_setEffectEvent.clear();
    m_setBlinkTag.clear();
}

bool CUIBase::InitUI(engine::Widget* pRoot)
{
    m_pRoot = pRoot;
    // Binding comes first because DoEventAdd attaches handlers to the pointers set here. The
    // results are ignored, so a screen with a missing control still opens.
    DoDataExchange();
    InitButtonSound();
    DoEventAdd();
    return true;
}

bool CUIBase::InitFromTemplate(engine::Widget* pTemplate, EUIType eType)
{
    engine::Widget* pRoot = pTemplate != nullptr ? pTemplate->clone() : nullptr;
    if (pRoot == nullptr)
        return false;
    // Nothing else holds the fresh clone yet; this reference keeps it alive for the row.
    pRoot->retain();
    // Set before InitUI so that the derived steps can already read the type.
    SetUIType(eType);
    return InitUI(pRoot);
}

bool CUIBase::ReleaseUI()
{
    ClearEffectEvent();
    return true;
}

void CUIBase::InitButtonSound()
{
    if (m_pRoot == nullptr)
        return;
    for (engine::Node* pChild : m_pRoot->getChildren())
        AddButtonSound(pChild);
}

void CUIBase::AddButtonSound(engine::Node* pNode)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CSoundHelper* pSound = pLogic != nullptr ? pLogic->GetSoundHelper() : nullptr;
    if (pSound == nullptr)
        return;
    // Depth first, each node before its children, without recursion: layouts can nest
    // deeply.
    std::vector<engine::Node*> vecStack{pNode};
    while (!vecStack.empty())
    {
        engine::Node* pCurrent = vecStack.back();
        vecStack.pop_back();
        pSound->RegisterDefaultButtonSound(pCurrent, 0);
        const std::vector<engine::Node*>& vecChildren = pCurrent->getChildren();
        // Pushed in reverse because the stack hands back the last entry first: for children A and
        // B, B is pushed, then A, and A with its whole subtree is handled before B.
        for (auto it = vecChildren.rbegin(); it != vecChildren.rend(); ++it)
            vecStack.push_back(*it);
    }
}

void CUIBase::SetPanelVisible(bool bVisible)
{
    if (m_pRoot != nullptr)
        m_pRoot->setVisible(bVisible);
}

bool CUIBase::GetVisible() const
{
    return m_pRoot != nullptr && m_pRoot->isVisible();
}

int CUIBase::PlayEffectEvent(CEffectBaseEvent* pEffect)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CEffectMgr* pEffectMgr = pLogic != nullptr ? pLogic->GetEffectMgr() : nullptr;
    if (pEffect == nullptr)
        return 0;
    if (pEffectMgr == nullptr)
    {
        // The caller's reference is consumed here, so the effect must not be used after a return
        // of 0 on this path.
        pEffect->release();
        return 0;
    }
    // The effect is handled no earlier than the event manager's next pass, so the
    // screen's callback added after playing it is in place before it can end.
    int nId = pEffectMgr->PlayEffect(pEffect);
    if (nId == 0)
        return 0;
    // An id already tracked has its callback, so a second one is not added.
    if (m_setEffectEvent.count(nId) != 0)
        return nId;
    pEffect->RegisterCallBack(this, &CUIBase::OnEffectEventEnd);
    m_setEffectEvent.insert(nId);
    return nId;
}

void CUIBase::OnEffectEventEnd(int nId)
{
    m_setEffectEvent.erase(nId);
}

void CUIBase::StopEffectEvent(int nId)
{
    if (m_setEffectEvent.count(nId) == 0)
        return;
    CEventMgr* pEventMgr = EventMgr();
    // An event of another kind gives null here and keeps running; its id is still forgotten below.
    CEffectBaseEvent* pEffect =
        pEventMgr != nullptr ? dynamic_cast<CEffectBaseEvent*>(pEventMgr->FindEvent(nId)) : nullptr;
    if (pEffect != nullptr)
    {
        // Unhooked before the stop, so ending the effect cannot call OnEffectEventEnd on this
        // screen.
        pEffect->UnRegisterCallBack(this);
        pEffect->StopPlay();
    }
    m_setEffectEvent.erase(nId);
}

void CUIBase::ClearEffectEvent()
{
    // Works on a copy because StopEffectEvent erases from the member set, which would invalidate
    // the loop's iterator.
    std::set<int> setIds = m_setEffectEvent;
    for (int nId : setIds)
        StopEffectEvent(nId);
    m_setEffectEvent.clear();
}

void CUIBase::PlayActionBlink(engine::Node* pChild, int nTimes)
{
    if (m_pRoot == nullptr || pChild == nullptr)
        return;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    float fFade = pLogic != nullptr && pLogic->GetConfigMgr() != nullptr
                      ? pLogic->GetConfigMgr()->GetFloat(EConfig_BlinkTime)
                      : 0.0f;
    // The short first fade belongs to the repeated sequence, so it runs in every round: with a
    // setting of 0.5 and nTimes 3, a round takes 0.1 + 0.5 + 0.5 = 1.1 s and the blink 3.3 s.
    engine::Sequence* pBlink =
        engine::Sequence::create(engine::FadeIn::create(BLINK_FIRST_FADE_IN), engine::FadeOut::create(fFade),
                                 engine::FadeIn::create(fFade), nullptr);
    if (nTimes > 0)
        pChild->runAction(engine::Repeat::create(pBlink, static_cast<unsigned>(nTimes)));
    else
        pChild->runAction(engine::RepeatForever::create(pBlink));
    // The tag is kept rather than the node, so a child removed meanwhile is simply not found
    // later. StopAction and ClearAction search from the root by this tag, so the child needs a tag
    // of its own there.
    m_setBlinkTag.insert(pChild->getTag());
}

void CUIBase::StopAction(int nTag)
{
    if (m_pRoot == nullptr)
        return;
    engine::Node* pChild = m_pRoot->getChildByTag(nTag);
    if (pChild == nullptr)
        return;
    // Ends everything running on the child, not just its blink.
    pChild->stopAllActions();
    m_setBlinkTag.erase(nTag);
}

void CUIBase::ClearAction()
{
    if (m_pRoot == nullptr)
        return;
    for (int nTag : m_setBlinkTag)
    {
        if (engine::Node* pChild = m_pRoot->getChildByTag(nTag))
            pChild->stopAllActions();
    }
    // Cleared after the loop, which also forgets tags whose child was not found.
    m_setBlinkTag.clear();
}

void CUIBase::ApplyFontEffect(engine::Widget* pWidget)
{
    SetCtrlFontEffect(pWidget);
}

void CUIBase::DropTouchListener(engine::EventListenerTouchOneByOne*& pListener)
{
    if (pListener == nullptr)
        return;
    engine::Director* pDirector = engine::Director::peekInstance();
    if (pDirector != nullptr && pDirector->getEventDispatcher() == getEventDispatcher())
        pDirector->getEventDispatcher()->removeEventListener(pListener);
    // Runs even when the dispatcher was skipped, as the screen holds its own reference. The
    // pointer is passed by reference, so the caller's member becomes null and a second call
    // returns at the top.
    pListener->release();
    pListener = nullptr;
}
