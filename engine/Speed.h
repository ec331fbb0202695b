/*
 * Declares an action that holds a reference to one interval action and multiplies the time passed
 * to it.
 */
#pragma once

#include "engine/Action.h"

namespace engine
{

class ActionInterval;

// Runs its action faster (speed > 1) or slower (< 1).
class Speed : public Action
{
public:
    static Speed* create(ActionInterval* pAction, float fSpeed);

    float getSpeed() const { return m_fSpeed; }
    // Takes effect from the next step(); time already played is not rescaled.
    void setSpeed(float fSpeed) { m_fSpeed = fSpeed; }
    ActionInterval* getInnerAction() const { return m_pInner; }

    void startWithTarget(Node* pTarget) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    Speed* clone() const override;
    Speed* reverse() const override;

protected:
    Speed() = default;
    ~Speed() override;

    // Set by create(), which refuses null; starting, stepping and isDone() use it without a test.
    ActionInterval* m_pInner = nullptr;
    float m_fSpeed = 1.0f;
};

} // namespace engine
