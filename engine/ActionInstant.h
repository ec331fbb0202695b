#pragma once

#include "engine/FiniteTimeAction.h"

namespace engine
{

// A zero-duration action: its effect happens in update(), once, on its first step.
class ActionInstant : public FiniteTimeAction
{
public:
    void startWithTarget(Node* pTarget) override
    {
        FiniteTimeAction::startWithTarget(pTarget);
        m_bDone = false;
    }
    void step(float) override
    {
        if (!m_bDone)
        {
            m_bDone = true;
            update(1.0f);
        }
    }
    bool isDone() const override { return m_bDone; }

    ActionInstant* clone() const override { return nullptr; }
    ActionInstant* reverse() const override { return nullptr; }

protected:
    ActionInstant() = default;

    bool m_bDone = false;
};

} // namespace engine
