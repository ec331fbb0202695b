/*
 * Keeps an action's target; stop() leaves m_pOriginalTarget set, so ActionManager::removeAction
 * can still find the action.
 */
#include "engine/Action.h"

namespace engine
{

void Action::startWithTarget(Node* pTarget)
{
    m_pOriginalTarget = pTarget;
    m_pTarget = pTarget;
}

void Action::stop()
{
    m_pTarget = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

} // namespace engine
