#pragma once

#include <cstddef>
#include <vector>

#include "engine/FiniteTimeAction.h"

namespace engine {
namespace detail {

// Gathers the arguments of create(a, b, ..., nullptr) up to the first null; accepts
// nullptr and NULL as the terminator.
inline FiniteTimeAction* asAction(FiniteTimeAction* pAction) { return pAction; }
inline FiniteTimeAction* asAction(std::nullptr_t) { return nullptr; }
inline FiniteTimeAction* asAction(long) { return nullptr; }
inline FiniteTimeAction* asAction(int) { return nullptr; }

template <typename... Ts>
std::vector<FiniteTimeAction*> collectActions(Ts... actions) {
    std::vector<FiniteTimeAction*> vecAll{asAction(actions)...};
    std::vector<FiniteTimeAction*> vecRet;
    for (FiniteTimeAction* pAction : vecAll) {
        if (!pAction) {
            break;
        }
        vecRet.push_back(pAction);
    }
    return vecRet;
}

} // namespace detail
} // namespace engine
