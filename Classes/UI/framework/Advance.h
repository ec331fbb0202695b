#pragma once

#include "UI/framework/WaitEffect.h"

namespace engine
{
class Widget;
}

// A number counting up on a widget, from a start value to an end value over a total
// time, shown once per tick: by 1 a tick when that makes at most 60 ticks a second, else
// in larger steps at 60 ticks a second. The last value shown is the end value; a count
// whose end is not above its start shows the end value at its first tick. The creator
// sets the values and the time after construction.
//
// Ticks keep to the count's own clock: each tick's wait starts a frame after the tick that
// asked for it and ends on a frame, so a tick that comes late shortens the next wait, and
// one that comes after further ticks were due takes their steps too.
class CAdvance : public CWaitEffect
{
public:
    static constexpr float MIN_INTERVAL = 1.0f / 60.0f;

    // The delay always runs as a plain wait with false as its flag (bFlag is not used).
    CAdvance(engine::Node* pNode, float fDelay, bool bFlag);
    ~CAdvance() override;

    void StartPlay() override;
    void StopPlay() override;

    // Shows the current value and waits one interval; nothing here.
    virtual void GoPlay() {}
    // The final display, on the end value; nothing here.
    virtual void AfterLoad() {}

    // A plain wait of the interval on the widget, whose end shows the next value.
    void EveryTimeShow(engine::Widget* pWidget, float fSeconds);
    void EveryTimeShowCallBack(int nId);
    // Works out the interval and the step from the values and the time.
    void CountTotalTime();
    // The next value, never past the end value.
    void CalValue();
    // Ends the count.
    void ClearData();

    void SetStartValue(float fValue) { m_fStartValue = fValue; }
    void SetEndValue(float fValue) { m_fEndValue = fValue; }
    void SetTotalTime(float fSeconds) { m_fTotalTime = fSeconds; }
    float GetStartValue() const { return m_fStartValue; }
    float GetEndValue() const { return m_fEndValue; }
    float GetTotalTime() const { return m_fTotalTime; }
    int GetCurValue() const { return m_nCurValue; }
    float GetInterval() const { return m_fInterval; }
    int GetStep() const { return m_nStep; }

protected:
    CAdvance(EEventType eType, engine::Node* pNode, float fDelay);
    // The end value as it is shown.
    int GetShownEndValue() const;
    // The scheduler's time in seconds as actions see it (scaled).
    static double SchedulerClock();
    // Whether the widget the count shows on is there; a count-up without one ends when
    // its delay is over.
    virtual bool HasTarget() const { return false; }

    int m_nCurValue = 0;
    float m_fInterval = MIN_INTERVAL;
    float m_fStartValue = 0.0f;
    float m_fEndValue = 0.0f;
    float m_fTotalTime = 0.0f;
    int m_nTickWaitId = 0;
    // The scheduler's clock when the count began, and the ticks taken since.
    double m_dStartClock = 0.0;
    int m_nTicks = 0;
    int m_nStep = 1;
    // Set once the value has been clamped to the end value: the next tick ends the count.
    bool m_bAtEnd = false;
};
