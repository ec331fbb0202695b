/*
 * Aims MoveBy at an absolute position; reverse() gives null, as the delta is known only once
 * started.
 */
#pragma once

#include "engine/MoveBy.h"

namespace engine
{

class MoveTo : public MoveBy
{
public:
    static MoveTo* create(float fDuration, const Vec2& position);

    void startWithTarget(Node* pTarget) override;
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }

protected:
    MoveTo() = default;

    Vec2 m_end;
};

} // namespace engine
