#pragma once

#include "engine/FiniteTimeAction.h"

namespace engine
{

// An action spread over its duration. Subclasses override startWithTarget (call the
// base first), update(t), stop, clone and reverse. step() feeds update() with the
// elapsed share of the duration; the last step always delivers exactly t == 1, and a
// zero duration finishes on its first step.
class ActionInterval : public FiniteTimeAction
{
public:
    bool initWithDuration(float fDuration);

    void startWithTarget(Node* pTarget) override;
    void step(float dt) override;
    bool isDone() const override { return m_bDone; }
    float getElapsed() const { return m_fElapsed; }

    ActionInterval* clone() const override { return nullptr; }
    ActionInterval* reverse() const override { return nullptr; }

protected:
    ActionInterval() = default;

    float m_fElapsed = 0.0f;
    bool m_bDone = false;
};

} // namespace engine
