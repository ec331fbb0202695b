#pragma once

#include <cstddef>
#include <vector>

#include "engine/FiniteTimeAction.h"

namespace engine
{
namespace detail
{

// Gathers the arguments of create(a, b, ..., nullptr) up to the first null; accepts
// nullptr and NULL as the terminator.
inline FiniteTimeAction* asAction(FiniteTimeAction* pAction)
{
    return pAction;
}
inline FiniteTimeAction* asAction(std::nullptr_t)
{
    return nullptr;
}
inline FiniteTimeAction* asAction(long)
{
    return nullptr;
}
inline FiniteTimeAction* asAction(int)
{
    return nullptr;
}

template <typename... Ts>
std::vector<FiniteTimeAction*> collectActions(Ts... actions)
{
    std::vector<FiniteTimeAction*> vecAll{asAction(actions)...};
    std::vector<FiniteTimeAction*> vecRet;
    for (FiniteTimeAction* pAction : vecAll)
    {
        if (!pAction)
        {
            break;
        }
        vecRet.push_back(pAction);
    }
    return vecRet;
}

// The child list of Sequence and Spawn. holdActions retains every action into vecHeld,
// or none of them (false) when one is null; releaseActions gives them back.
bool holdActions(const std::vector<FiniteTimeAction*>& vecActions, std::vector<FiniteTimeAction*>& vecHeld);
void releaseActions(std::vector<FiniteTimeAction*>& vecHeld);

// A clone (or reverse) of each action, in the same order; false when one has none.
bool cloneActions(const std::vector<FiniteTimeAction*>& vecActions,
                  std::vector<FiniteTimeAction*>& vecCopies);
bool reverseActions(const std::vector<FiniteTimeAction*>& vecActions,
                    std::vector<FiniteTimeAction*>& vecReversed);

} // namespace detail
} // namespace engine
