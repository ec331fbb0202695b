#pragma once

#include "engine/ActionInterval.h"

namespace engine
{

// Turns the short way round to an angle in degrees (clockwise positive); ends on
// exactly that angle.
class RotateTo : public ActionInterval
{
public:
    static RotateTo* create(float fDuration, float fAngle);

    void startWithTarget(Node* pTarget) override;
    void update(float t) override;
    RotateTo* clone() const override;
    RotateTo* reverse() const override { return nullptr; }

protected:
    RotateTo() = default;

    float m_fEnd = 0.0f;
    float m_fStart = 0.0f;
    float m_fDiff = 0.0f;
};

} // namespace engine
