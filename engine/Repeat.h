#pragma once

#include "engine/ActionInterval.h"

namespace engine
{

// Runs its action nTimes in a row; each run ends with update(1) and stop().
class Repeat : public ActionInterval
{
public:
    static Repeat* create(FiniteTimeAction* pAction, unsigned nTimes);

    void startWithTarget(Node* pTarget) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return m_pInner; }

protected:
    Repeat() = default;
    ~Repeat() override;

    FiniteTimeAction* m_pInner = nullptr;
    unsigned m_nTimes = 0;
    unsigned m_nDone = 0;
};

} // namespace engine
