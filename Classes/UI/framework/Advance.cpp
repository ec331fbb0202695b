/*
 * Steps an integer from a start to an end value through a chain of short waits. StartPlay checks
 * the target and the values, CountTotalTime sets interval, step and clock, and GoPlay shows the
 * value. A subclass's GoPlay is expected to call EveryTimeShow, whose callback takes the next step
 * and calls GoPlay again. ClearData ends the effect, and the tick wait's id is kept so that
 * StopPlay can end a running wait.
 */
#include "UI/framework/Advance.h"

#include <cmath>
#include <limits>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/Widget.h"

#include "Support/Utility.h"
#include "UI/framework/EventMgr.h"

CAdvance::CAdvance(engine::Node* pNode, float fDelay, bool bFlag)
    : CAdvance(EEventType_Wait, pNode, fDelay)
{
    (void)bFlag;
}

CAdvance::CAdvance(EEventType eType, engine::Node* pNode, float fDelay)
    : CWaitEffect(eType, pNode, fDelay, false)
{
}

CAdvance::~CAdvance() = default;

int CAdvance::GetShownEndValue() const
{
    return TruncToInt(m_fEndValue);
}

void CAdvance::StartPlay()
{
    if (m_pNode == nullptr)
    {
        // The missing node was reported when the delay began.
        ClearData();
        return;
    }
    if (!HasTarget())
    {
        LogCannotStart("a count-up needs a loading bar or a text");
        ClearData();
        return;
    }
    if (std::isnan(m_fStartValue) || std::isnan(m_fEndValue))
    {
        LogCannotStart("a count-up needs numbers to count between");
        ClearData();
        return;
    }
    // Written as a negation so that a NaN time is caught too; such a count goes straight to its
    // final display.
    if (!(m_fTotalTime > 0.0f))
    {
        LogCannotStart("a count-up over %.3f s", static_cast<double>(m_fTotalTime));
        m_nCurValue = GetShownEndValue();
        AfterLoad();
        ClearData();
        return;
    }
    CountTotalTime();
    GoPlay();
}

void CAdvance::CountTotalTime()
{
    m_nCurValue = TruncToInt(m_fStartValue);
    m_bAtEnd = false;
    m_dStartClock = SchedulerClock();
    m_nTicks = 0;
    if (!(m_fTotalTime > 0.0f))
        return;
    double dSpan = static_cast<double>(m_fEndValue) - static_cast<double>(m_fStartValue);
    double dInterval = MIN_INTERVAL;
    if (dSpan > 0.0)
    {
        dInterval = static_cast<double>(m_fTotalTime) / dSpan;
        if (!(dInterval >= MIN_INTERVAL))
            dInterval = MIN_INTERVAL;
    }
    m_fInterval = static_cast<float>(dInterval);
    // From 0 to 600 in 2 s, one by one would need 300 ticks a second, so the interval is held at
    // 1/60 s and the step is 600 / 120 = 5.
    double dStep = dSpan / (static_cast<double>(m_fTotalTime) / static_cast<double>(m_fInterval));
    int nStep = TruncToInt(dStep);
    m_nStep = nStep < 1 ? 1 : nStep;
}

void CAdvance::EveryTimeShow(engine::Widget* pWidget, float fSeconds)
{
    CEventMgr* pEventMgr = GetEventMgr();
    if (pEventMgr == nullptr)
    {
        ClearData();
        return;
    }
    // The next tick is due one interval after the last one was, not after now.
    const double dDue = static_cast<double>(m_nTicks + 1) * static_cast<double>(m_fInterval);
    // With an interval of 0.1 s and the third tick taken at 0.32 s, the fourth is due at 0.4 s, so
    // the wait is 0.08 s.
    const double dWait = dDue - (SchedulerClock() - m_dStartClock);
    if (dWait < static_cast<double>(fSeconds))
        fSeconds = dWait > 0.0 ? static_cast<float>(dWait) : 0.0f;
    CWaitEffect* pTick = new CWaitEffect(pWidget, fSeconds, false);
    pTick->RegisterCallBack(this, &CAdvance::EveryTimeShowCallBack);
    m_nTickWaitId = pEventMgr->RegisterEvent(pTick);
    // An id of 0 means the wait was not registered, so no callback would come to end the count.
    if (m_nTickWaitId == 0)
        ClearData();
}

void CAdvance::EveryTimeShowCallBack(int nId)
{
    if (nId == m_nTickWaitId)
        m_nTickWaitId = 0;
    if (m_bAtEnd || static_cast<float>(m_nCurValue) >= m_fEndValue)
    {
        AfterLoad();
        ClearData();
        return;
    }
    CalValue();
    ++m_nTicks;
    // Steps whose ticks came due meanwhile are taken now.
    const double dElapsed = SchedulerClock() - m_dStartClock;
    // At 0.35 s with an interval of 0.1 s and one tick taken, the loop takes two more, leaving the
    // count at tick 3.
    while (!m_bAtEnd && static_cast<double>(m_nTicks + 1) * static_cast<double>(m_fInterval) <= dElapsed)
    {
        CalValue();
        ++m_nTicks;
    }
    GoPlay();
}

double CAdvance::SchedulerClock()
{
    engine::Director* pDirector = engine::Director::peekInstance();
    if (pDirector == nullptr)
        return 0.0;
    return pDirector->getTotalTime() * static_cast<double>(pDirector->getScheduler()->getTimeScale());
}

void CAdvance::CalValue()
{
    // Added in long long, as a value near the int limit would overflow.
    long long nNext = static_cast<long long>(m_nCurValue) + m_nStep;
    if (static_cast<double>(nNext) >= static_cast<double>(m_fEndValue) ||
        nNext >= std::numeric_limits<int>::max())
    {
        // With an end of 10.5 the value stops at 10, which never reaches 10.5; m_bAtEnd is what
        // lets the next tick finish the count.
        m_nCurValue = GetShownEndValue();
        m_bAtEnd = true;
        return;
    }
    m_nCurValue = static_cast<int>(nNext);
}

void CAdvance::StopPlay()
{
    CWaitEffect::StopPlay();
    if (m_nTickWaitId != 0)
    {
        int nId = m_nTickWaitId;
        m_nTickWaitId = 0;
        StopOwnedEffect(nId);
    }
    ClearData();
}

void CAdvance::ClearData()
{
    OnEffectDone();
}
