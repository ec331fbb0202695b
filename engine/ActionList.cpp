/*
 * Fills and empties the child lists of composite actions; only holdActions takes references, and
 * releaseActions gives them back.
 */
#include "engine/ActionList.h"

namespace engine
{
namespace detail
{

bool holdActions(const std::vector<FiniteTimeAction*>& vecActions, std::vector<FiniteTimeAction*>& vecHeld)
{
    // Nulls are looked for in a pass of their own, so a false return leaves vecHeld and the
    // reference counts untouched.
    for (FiniteTimeAction* pAction : vecActions)
    {
        if (!pAction)
        {
            return false;
        }
    }
    for (FiniteTimeAction* pAction : vecActions)
    {
        pAction->retain();
        vecHeld.push_back(pAction);
    }
    return true;
}

void releaseActions(std::vector<FiniteTimeAction*>& vecHeld)
{
    for (FiniteTimeAction* pAction : vecHeld)
    {
        pAction->release();
    }
    // Clearing the list makes a second call do nothing instead of releasing twice.
    vecHeld.clear();
}

bool cloneActions(const std::vector<FiniteTimeAction*>& vecActions, std::vector<FiniteTimeAction*>& vecCopies)
{
    for (FiniteTimeAction* pAction : vecActions)
    {
        FiniteTimeAction* pCopy = pAction->clone();
        if (!pCopy)
        {
            // Copies made before the failure stay in vecCopies, so the list is complete only when
            // true is returned.
            return false;
        }
        vecCopies.push_back(pCopy);
    }
    return true;
}

bool reverseActions(const std::vector<FiniteTimeAction*>& vecActions,
                    std::vector<FiniteTimeAction*>& vecReversed)
{
    for (FiniteTimeAction* pAction : vecActions)
    {
        FiniteTimeAction* pReverse = pAction->reverse();
        if (!pReverse)
        {
            return false;
        }
        vecReversed.push_back(pReverse);
    }
    return true;
}

} // namespace detail
} // namespace engine
