#pragma once

#include "UI/framework/EffectBaseEvent.h"

// A wait of a start delay, after which the effect's work starts (StartPlay); the base of
// every visible effect and itself the plain wait, which ends when its delay is over. The
// start callbacks of a plain wait run when it begins, those of every other effect right
// after its work has started.
//
// Without a node the delay runs on the engine's scheduler instead, with one log line, and
// the effect ends when the delay is over (there is nothing for its work to run on) rather
// than never.
class CWaitEffect : public CEffectBaseEvent
{
public:
    // A plain wait (event type 2). A negative delay counts as 0.
    CWaitEffect(engine::Node* pNode, float fDelay, bool bFlag);
    // The base constructor of every other effect.
    CWaitEffect(EEventType eType, engine::Node* pNode, float fDelay, bool bFlag);
    ~CWaitEffect() override;

    void UnInit() override;
    void PlayEffect() override;
    // Cancels a delay that has not run out; a plain wait then ends at once.
    void StopPlay() override;

    // The effect's real work; the plain wait ends here.
    virtual void StartPlay();
    // Called when the delay is over.
    virtual void WaitEnd();
    // The delay followed by a call of WaitEnd.
    virtual engine::Action* CreateWaitAction();

    float GetDelay() const { return m_fDelay; }
    bool IsWaiting() const { return m_pWaitAction != nullptr || m_bWaitScheduled; }

protected:
    void CancelWait();

    float m_fDelay;
    // The speed-wrapped wait running on the node; held while it runs.
    engine::Action* m_pWaitAction = nullptr;
    // The scheduler timer used in place of the wait action when there is no node.
    bool m_bWaitScheduled = false;
};
