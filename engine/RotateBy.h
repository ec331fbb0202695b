/*
 * A relative rotation: the end angle depends on where the node stands at the start, and the
 * reverse is the same turn with the sign flipped.
 */
#pragma once

#include "engine/ActionInterval.h"

namespace engine
{

class RotateBy : public ActionInterval
{
public:
    static RotateBy* create(float fDuration, float fDeltaAngle);

    void startWithTarget(Node* pTarget) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override { return create(m_fDuration, -m_fDelta); }

protected:
    RotateBy() = default;

    float m_fDelta = 0.0f;
    float m_fStart = 0.0f;
};

} // namespace engine
