#pragma once

#include "engine/ActionInterval.h"
#include "engine/Vec2.h"

namespace engine
{

// Moves by a delta. Moves stack: a position change made by anyone else while it runs
// is kept and the delta added on top of it.
class MoveBy : public ActionInterval
{
public:
    static MoveBy* create(float fDuration, const Vec2& delta);

    void startWithTarget(Node* pTarget) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    MoveBy() = default;
    bool initWithDuration(float fDuration, const Vec2& delta);

    Vec2 m_delta;
    Vec2 m_start;
    Vec2 m_previous;
};

} // namespace engine
