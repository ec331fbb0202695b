#pragma once

#include <functional>

#include "engine/Ref.h"

namespace engine
{

// The callback for the (target, member function) pair that the older listener calls take;
// an empty one when either is null, which clears the listener it is stored in.
template <typename... Args>
std::function<void(Args...)> selectorCallback(Ref* pTarget, void (Ref::*selector)(Args...))
{
    if (pTarget == nullptr || selector == nullptr)
    {
        return nullptr;
    }
    return [pTarget, selector](Args... args) { (pTarget->*selector)(args...); };
}

} // namespace engine
