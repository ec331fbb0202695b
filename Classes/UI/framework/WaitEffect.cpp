/*
 * Runs a delay and then starts an effect's work. PlayEffect starts the delay either as an action
 * on the node or, without a node, as a scheduler timer; both lead to WaitEnd, which calls the
 * virtual StartPlay. m_pWaitAction and m_bWaitScheduled tell which of the two is pending, and
 * CancelWait clears whichever it is.
 */
#include "UI/framework/WaitEffect.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/Sequence.h"
#include "engine/Speed.h"

#include "Support/Log.h"

namespace
{
const char* const WAIT_TIMER_KEY = "CWaitEffect::WaitEnd";
}

CWaitEffect::CWaitEffect(engine::Node* pNode, float fDelay, bool bFlag)
    : CWaitEffect(EEventType_Wait, pNode, fDelay, bFlag)
{
}

CWaitEffect::CWaitEffect(EEventType eType, engine::Node* pNode, float fDelay, bool bFlag)
    : CEffectBaseEvent(eType, pNode, bFlag)
    , m_fDelay(fDelay > 0.0f ? fDelay : 0.0f)
{
}

CWaitEffect::~CWaitEffect()
{
    // The base destructor stops and drops the wait action with the others.
    m_pWaitAction = nullptr;
    if (m_bWaitScheduled)
    {
        // The timer's callback holds a bare pointer to this effect, so it must not outlive it.
        engine::Director* pDirector = engine::Director::peekInstance();
        if (pDirector != nullptr)
            pDirector->getScheduler()->unschedule(WAIT_TIMER_KEY, this);
        m_bWaitScheduled = false;
    }
}

void CWaitEffect::UnInit()
{
    // CancelWait is used rather than StopPlay, because StopPlay would also report a plain wait as
    // done.
    CancelWait();
    CEffectBaseEvent::UnInit();
}

void CWaitEffect::PlayEffect()
{
    if (m_eEventType == EEventType_Wait)
        DoStartCallBack();
    // A second play during a running delay does not start another one, which would make WaitEnd
    // run twice.
    if (IsWaiting())
        return;
    if (m_pNode != nullptr)
    {
        engine::Action* pWait = CreateWaitAction();
        if (pWait == nullptr)
            return;
        m_pWaitAction = RunNodeAction(pWait);
        return;
    }
    engine::Director* pDirector = engine::Director::peekInstance();
    if (pDirector == nullptr)
        return;
    if (Log* pLog = Log::Current())
        pLog->WriteDebugLog(
            "CWaitEffect: event %d of type %d has no node; it ends when its delay of %.3f s is over",
            m_nEventID, static_cast<int>(m_eEventType), static_cast<double>(m_fDelay));
    m_bWaitScheduled = true;
    // Fires once: after the delay, or on the next frame for no delay.
    pDirector->getScheduler()->schedule(
        [this](float)
        {
            // The flag and the timer are cleared before WaitEnd, so work that plays the effect
            // again from there finds no pending wait, and its new timer under the same key is not
            // removed.
            m_bWaitScheduled = false;
            engine::Director* pOwner = engine::Director::peekInstance();
            if (pOwner != nullptr)
                pOwner->getScheduler()->unschedule(WAIT_TIMER_KEY, this);
            WaitEnd();
        },
        this, 0.0f, 0, m_fDelay, false, WAIT_TIMER_KEY);
}

engine::Action* CWaitEffect::CreateWaitAction()
{
    // The finished wait stays held until the effect is destroyed; stopping it then does
    // nothing.
    engine::Sequence* pSequence = engine::Sequence::create(engine::DelayTime::create(m_fDelay),
                                                           engine::CallFunc::create(
                                                               [this]()
                                                               {
                                                                   // Cleared first, so a StopPlay reached from WaitEnd,
                                                                   // as in CWaitDel, does not try to stop the action
                                                                   // that is just calling it.
                                                                   m_pWaitAction = nullptr;
                                                                   WaitEnd();
                                                               }),
                                                           nullptr);
    return engine::Speed::create(pSequence, m_fSpeed);
}

void CWaitEffect::WaitEnd()
{
    // Members are still read after this call, so an override of StartPlay must not let the effect
    // be destroyed before it returns.
    StartPlay();
    if (m_eEventType != EEventType_Wait)
        DoStartCallBack();
    // Without a node there is nothing for the work to run on: the effect ends here unless
    // its StartPlay ended it already.
    if (m_pNode == nullptr && m_nEndCount == 0)
        OnEffectDone();
}

void CWaitEffect::StartPlay()
{
    OnEffectDone();
}

void CWaitEffect::StopPlay()
{
    CancelWait();
    // Other effect types only lose their delay here; their own StopPlay has to call OnEffectDone,
    // as CWaitDel does.
    if (m_eEventType == EEventType_Wait)
        OnEffectDone();
}

void CWaitEffect::CancelWait()
{
    if (m_pWaitAction != nullptr)
    {
        engine::Action* pWait = m_pWaitAction;
        // Cleared before the action is stopped, so IsWaiting is already false for anything that
        // stopping it sets off.
        m_pWaitAction = nullptr;
        StopNodeAction(pWait);
    }
    if (m_bWaitScheduled)
    {
        m_bWaitScheduled = false;
        engine::Director* pDirector = engine::Director::peekInstance();
        if (pDirector != nullptr)
            pDirector->getScheduler()->unschedule(WAIT_TIMER_KEY, this);
    }
}
