/*
 * An interval action whose update does nothing, so it only takes up time; its reverse is an equal
 * delay.
 */
#pragma once

#include "engine/ActionInterval.h"

namespace engine
{

class DelayTime : public ActionInterval
{
public:
    static DelayTime* create(float fDuration);

    void update(float) override {}
    DelayTime* clone() const override { return create(m_fDuration); }
    DelayTime* reverse() const override { return create(m_fDuration); }

protected:
    DelayTime() = default;
};

} // namespace engine
