/*
 * An instant action that calls a stored function when updated; an empty function does nothing, and
 * reversing gives a plain copy.
 */
#pragma once

#include <functional>

#include "engine/ActionInstant.h"

namespace engine
{

class CallFunc : public ActionInstant
{
public:
    static CallFunc* create(std::function<void()> function);

    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override { return clone(); }

protected:
    CallFunc() = default;

    std::function<void()> m_function;
};

} // namespace engine
