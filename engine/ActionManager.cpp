/*
 * Steps and stops actions grouped by target. Each target has one Element, listed in m_vecElements
 * for stepping order and in m_mapElements for lookup, so both must change together. A removal only
 * nulls the action's slot; the slot, and an Element left empty, are erased once m_nUpdating is
 * back at zero. That counter nests, because an action's step or stop may call back into the
 * manager. The target is retained when its Element is made and released after the Element is
 * deleted.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine
{

ActionManager::~ActionManager()
{
    removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* pTarget) const
{
    auto it = m_mapElements.find(pTarget);
    return it == m_mapElements.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* pAction, Node* pTarget, bool bPaused)
{
    // A non-null target marks an action as already started; Action::stop() clears it, which lets a
    // finished action be added again.
    if (!pAction || !pTarget || pAction->getTarget())
    {
        return;
    }
    Element* pElement = find(pTarget);
    if (!pElement)
    {
        // bPaused counts only for a new Element; a further action joins in whatever pause state
        // the target already has.
        pElement = new Element{pTarget, {}, bPaused};
        pTarget->retain();
        m_vecElements.push_back(pElement);
        m_mapElements[pTarget] = pElement;
    }
    pAction->retain();
    pElement->vecActions.push_back(pAction);
    pAction->startWithTarget(pTarget);
}

void ActionManager::removeAt(Element* pElement, size_t nIndex, bool bStop)
{
    Action* pAction = pElement->vecActions[nIndex];
    // Nulled before stop(), so a nested call made from there no longer finds the action. The slot
    // itself stays, which keeps the indices of loops in progress valid.
    pElement->vecActions[nIndex] = nullptr;
    if (bStop)
    {
        pAction->stop();
    }
    pAction->release();
    if (m_nUpdating == 0)
    {
        collectElement(pElement);
    }
}

void ActionManager::removeAction(Action* pAction)
{
    if (!pAction)
    {
        return;
    }
    // Looks up by the original target because stop() and setTarget() change the current one, while
    // the Element stays filed under the node it was started with.
    Element* pElement = find(pAction->getOriginalTarget());
    if (!pElement)
    {
        return;
    }
    auto& vec = pElement->vecActions;
    auto it = std::find(vec.begin(), vec.end(), pAction);
    if (it != vec.end())
    {
        removeAt(pElement, static_cast<size_t>(it - vec.begin()), true);
    }
}

void ActionManager::removeActionByTag(int nTag, Node* pTarget)
{
    Element* pElement = find(pTarget);
    if (!pElement)
    {
        return;
    }
    for (size_t i = 0; i < pElement->vecActions.size(); ++i)
    {
        Action* pAction = pElement->vecActions[i];
        if (pAction && pAction->getTag() == nTag)
        {
            removeAt(pElement, i, true);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* pTarget)
{
    Element* pElement = find(pTarget);
    if (!pElement)
    {
        return;
    }
    ++m_nUpdating; // keep the element alive while its actions stop
    // The size is read again on each pass, so an action added by some stop() is removed too.
    for (size_t i = 0; i < pElement->vecActions.size(); ++i)
    {
        if (pElement->vecActions[i])
        {
            removeAt(pElement, i, true);
        }
    }
    --m_nUpdating;
    if (m_nUpdating == 0)
    {
        collectElement(pElement);
    }
}

void ActionManager::removeAllActions()
{
    ++m_nUpdating;
    for (size_t e = 0; e < m_vecElements.size(); ++e)
    {
        Element* pElement = m_vecElements[e];
        for (size_t i = 0; i < pElement->vecActions.size(); ++i)
        {
            if (pElement->vecActions[i])
            {
                removeAt(pElement, i, true);
            }
        }
    }
    --m_nUpdating;
    if (m_nUpdating == 0)
    {
        collectGarbage();
    }
}

Action* ActionManager::getActionByTag(int nTag, const Node* pTarget) const
{
    Element* pElement = find(pTarget);
    if (pElement)
    {
        for (Action* pAction : pElement->vecActions)
        {
            if (pAction && pAction->getTag() == nTag)
            {
                return pAction;
            }
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* pTarget) const
{
    Element* pElement = find(pTarget);
    if (!pElement)
    {
        return 0;
    }
    // Slots nulled but not yet collected are left out of the count.
    return static_cast<size_t>(std::count_if(pElement->vecActions.begin(), pElement->vecActions.end(),
                                             [](Action* p) { return p != nullptr; }));
}

size_t ActionManager::getNumberOfRunningActions() const
{
    size_t nCount = 0;
    for (Element* pElement : m_vecElements)
    {
        nCount += getNumberOfRunningActionsInTarget(pElement->pTarget);
    }
    return nCount;
}

void ActionManager::pauseTarget(Node* pTarget)
{
    if (Element* pElement = find(pTarget))
    {
        pElement->bPaused = true;
    }
}

void ActionManager::resumeTarget(Node* pTarget)
{
    if (Element* pElement = find(pTarget))
    {
        pElement->bPaused = false;
    }
}

void ActionManager::update(float dt)
{
    ++m_nUpdating;
    size_t nElements = m_vecElements.size();
    for (size_t e = 0; e < nElements; ++e)
    {
        Element* pElement = m_vecElements[e];
        // Both counts are taken up front: with two actions at the start, one added during a step
        // gets index 2 and waits for the next update. The pause flag is read before each action,
        // so a pause made inside a step holds back the rest at once.
        size_t nActions = pElement->vecActions.size();
        for (size_t i = 0; i < nActions && !pElement->bPaused; ++i)
        {
            Action* pAction = pElement->vecActions[i];
            if (!pAction)
            {
                continue;
            }
            // The step may remove the action and drop the manager's reference; this one keeps the
            // pointer valid until the checks below are done.
            pAction->retain();
            pAction->step(dt);
            // The step may have removed it (and so stopped it) already.
            if (pElement->vecActions[i] == pAction && pAction->isDone())
            {
                removeAt(pElement, i, true);
            }
            pAction->release();
        }
    }
    --m_nUpdating;
    if (m_nUpdating == 0)
    {
        collectGarbage();
    }
}

void ActionManager::collectElement(Element* pElement)
{
    auto& vec = pElement->vecActions;
    vec.erase(std::remove(vec.begin(), vec.end(), nullptr), vec.end());
    if (!vec.empty())
    {
        return;
    }
    Node* pTarget = pElement->pTarget;
    m_mapElements.erase(pTarget);
    m_vecElements.erase(std::find(m_vecElements.begin(), m_vecElements.end(), pElement));
    delete pElement;
    // Comes last because it may destroy the target, whose destructor can call back in here; by now
    // neither container refers to the deleted Element.
    pTarget->release();
}

void ActionManager::collectGarbage()
{
    std::vector<Node*> vecReleased;
    std::vector<Element*> vecKept;
    vecKept.reserve(m_vecElements.size());
    // Survivors are gathered in their old order and swapped in afterwards, so m_vecElements is not
    // changed while it is being walked.
    for (Element* pElement : m_vecElements)
    {
        auto& vec = pElement->vecActions;
        vec.erase(std::remove(vec.begin(), vec.end(), nullptr), vec.end());
        if (vec.empty())
        {
            m_mapElements.erase(pElement->pTarget);
            vecReleased.push_back(pElement->pTarget);
            delete pElement;
        }
        else
        {
            vecKept.push_back(pElement);
        }
    }
    m_vecElements.swap(vecKept);
    // Last: a released target may die and its destructor may reach back in here.
    for (Node* pTarget : vecReleased)
    {
        pTarget->release();
    }
}

} // namespace engine
