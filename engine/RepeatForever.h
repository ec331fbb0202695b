#pragma once

#include "engine/ActionInterval.h"

namespace engine
{

// Restarts its action each time it ends, carrying the overshoot into the next run so
// the period does not drift; never done. A zero-duration action runs once per frame.
class RepeatForever : public ActionInterval
{
public:
    static RepeatForever* create(ActionInterval* pAction);

    void startWithTarget(Node* pTarget) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

    ActionInterval* getInnerAction() const { return m_pInner; }

protected:
    RepeatForever() = default;
    ~RepeatForever() override;

    ActionInterval* m_pInner = nullptr;
};

} // namespace engine
