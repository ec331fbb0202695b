#pragma once

#include "engine/ActionInterval.h"
#include "engine/BezierConfig.h"

namespace engine
{

// Moves along a cubic Bezier path whose points are relative to the start position;
// stacks with other moves like MoveBy.
class BezierBy : public ActionInterval
{
public:
    static BezierBy* create(float fDuration, const BezierConfig& config);

    void startWithTarget(Node* pTarget) override;
    void update(float t) override;
    BezierBy* clone() const override;
    BezierBy* reverse() const override;

protected:
    BezierBy() = default;
    bool initWithDuration(float fDuration, const BezierConfig& config);

    BezierConfig m_config;
    Vec2 m_start;
    Vec2 m_previous;
};

} // namespace engine
