#pragma once

#include "UI/framework/WaitEffect.h"

namespace engine
{
class FiniteTimeAction;
}

// An effect whose work is one engine action on the bound node, followed by the effect's
// end. The action runs at real time (no speed wrapper), so the scheduler's time scale is
// all that changes its pace. Stopping the effect, during its delay or its work, ends it
// at once and leaves the node where the action left it.
class CActionBaseEffect : public CWaitEffect
{
public:
    CActionBaseEffect(EEventType eType, engine::Node* pNode, float fDelay, bool bFlag);
    ~CActionBaseEffect() override;

    void UnInit() override;
    // Makes the action and runs it; an effect whose action cannot be made, or that has no
    // node, ends here.
    void StartPlay() override;
    void StopPlay() override;

    // The effect's action; null when it cannot be made.
    virtual engine::FiniteTimeAction* CreateAction() { return nullptr; }
    // Run just before the action starts: a variant given a start value puts the node there.
    virtual void StartAction() {}

    // The running sequence of the action and the end call; null before the work starts.
    engine::Action* GetAction() const { return m_pAction; }

protected:
    void RunAction();
    void EndCallBack();

    engine::Action* m_pAction = nullptr;
};
