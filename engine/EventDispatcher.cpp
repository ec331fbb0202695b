/*
 * Registers input listeners and delivers keys and touches to them in order. For each event
 * orderedListeners takes a retained snapshot: negative fixed priorities, then scene listeners from
 * the topmost node down, then the other fixed ones. A touch is offered on its start, and only the
 * listeners that claim it hear its later phases. Callbacks may add, remove or disable listeners
 * while an event is under way, so the loops check each listener's state again before calling it.
 * Every snapshot must be given back through releaseAll.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventListener.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine
{

namespace
{

// Where a listener's node stands in the running scene.
struct NodePlace
{
    int nOrder = -1;     // draw order; -1 while the node was not met in the scene
    bool bShown = false; // the node and all its ancestors are visible
};

// Draw order of the running scene: children below 0 first, then the node, then the
// rest; a later index is drawn on top. Only the nodes asked for are recorded, so a
// walk allocates nothing.
void visit(Node* pNode, bool bShown, std::unordered_map<const Node*, NodePlace>& mapPlaces, int& nNext)
{
    // A hidden parent hides its whole subtree, yet the walk goes on, since hidden nodes need an
    // order too.
    bShown = bShown && pNode->isVisible();
    const auto& vecChildren = pNode->getChildren();
    size_t i = 0;
    // Relies on the children being sorted by local z-order, as it stops at the first one not below
    // 0. Leaf children at -1, 0 and 2 under a root give -1 the number 0, the root 1, and the
    // others 2 and 3.
    for (; i < vecChildren.size() && vecChildren[i]->getLocalZOrder() < 0; ++i)
    {
        visit(vecChildren[i], bShown, mapPlaces, nNext);
    }
    auto it = mapPlaces.find(pNode);
    if (it != mapPlaces.end())
    {
        it->second.nOrder = nNext;
        it->second.bShown = bShown;
    }
    ++nNext;
    for (; i < vecChildren.size(); ++i)
    {
        visit(vecChildren[i], bShown, mapPlaces, nNext);
    }
}

// Gives back the references that orderedListeners took.
void releaseAll(const std::vector<EventListener*>& vecListeners)
{
    for (EventListener* pListener : vecListeners)
    {
        pListener->release();
    }
}

} // namespace

EventDispatcher::~EventDispatcher()
{
    removeAllEventListeners();
}

void EventDispatcher::addListener(EventListener* pListener)
{
    pListener->retain();
    pListener->m_bRegistered = true;
    // Numbers only grow and new listeners go to the end, so the list stays sorted by m_nOrder;
    // removeEventListener's binary search depends on that.
    pListener->m_nOrder = m_nNextOrder++;
    m_vecListeners.push_back(pListener);
    if (pListener->m_pNode)
    {
        m_mapNodeListeners[pListener->m_pNode].push_back(pListener);
    }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* pListener, Node* pNode)
{
    // A listener can be registered once at a time; a second call is ignored until it has been
    // removed.
    if (!pListener || !pNode || pListener->m_bRegistered)
    {
        return;
    }
    // The node is not retained here, so its listeners have to be removed before it is destroyed.
    pListener->m_pNode = pNode;
    pListener->m_nFixedPriority = 0;
    addListener(pListener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* pListener, int nFixedPriority)
{
    if (!pListener || pListener->m_bRegistered)
    {
        return;
    }
    pListener->m_pNode = nullptr;
    pListener->m_nFixedPriority = nFixedPriority;
    addListener(pListener);
}

void EventDispatcher::removeEventListener(EventListener* pListener)
{
    if (!pListener || !pListener->m_bRegistered)
    {
        return;
    }
    // Registration order is the list's order: the listener is found by its number.
    auto it = std::lower_bound(m_vecListeners.begin(), m_vecListeners.end(), pListener->m_nOrder,
                               [](const EventListener* pOther, decltype(pListener->m_nOrder) nOrder)
                               { return pOther->m_nOrder < nOrder; });
    // Falls back to a plain search if the number does not lead to this very listener.
    if (it == m_vecListeners.end() || *it != pListener)
    {
        it = std::find(m_vecListeners.begin(), m_vecListeners.end(), pListener);
        if (it == m_vecListeners.end())
        {
            return;
        }
    }
    m_vecListeners.erase(it);
    if (pListener->m_pNode)
    {
        auto found = m_mapNodeListeners.find(pListener->m_pNode);
        if (found != m_mapNodeListeners.end())
        {
            auto& vec = found->second;
            vec.erase(std::remove(vec.begin(), vec.end(), pListener), vec.end());
            // Dropping the empty entry keeps the map from holding on to nodes that no longer
            // listen.
            if (vec.empty())
            {
                m_mapNodeListeners.erase(found);
            }
        }
    }
    // The flag tells a dispatch under way to skip this listener, and allows it to be registered
    // again. The release comes last because it may destroy the listener.
    pListener->m_bRegistered = false;
    pListener->m_pNode = nullptr;
    pListener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* pNode, bool bRecursive)
{
    std::vector<EventListener*> vecGone;
    auto found = m_mapNodeListeners.find(pNode);
    if (found != m_mapNodeListeners.end())
    {
        // Works on a copy, because removeEventListener edits this same vector and erases its map
        // entry when it runs empty.
        vecGone = found->second;
    }
    for (EventListener* pListener : vecGone)
    {
        removeEventListener(pListener);
    }
    if (bRecursive && pNode)
    {
        for (Node* pChild : pNode->getChildren())
        {
            removeEventListenersForTarget(pChild, true);
        }
    }
}

void EventDispatcher::removeAllEventListeners()
{
    std::vector<EventListener*> vecAll;
    // The members are emptied before any release, so code run by a listener's destruction finds no
    // half-cleared list.
    vecAll.swap(m_vecListeners);
    m_mapNodeListeners.clear();
    for (EventListener* pListener : vecAll)
    {
        pListener->m_bRegistered = false;
        pListener->m_pNode = nullptr;
        pListener->release();
    }
    // Touches still down are forgotten as well; their later phases will find no entry and be
    // ignored.
    for (auto& entry : m_mapTouches)
    {
        entry.second->release();
    }
    m_mapTouches.clear();
}

// Returns the enabled listeners of one type in calling order, each retained for the caller. With
// bVisibleOnly, scene listeners on hidden nodes are left out unless they set m_bHearsWhenHidden.
std::vector<EventListener*> EventDispatcher::orderedListeners(int nType, bool bVisibleOnly) const
{
    // Draw order over the whole scene of the nodes that listen; for a new touch also
    // whether they show.
    std::unordered_map<const Node*, NodePlace> mapPlaces;
    mapPlaces.reserve(m_vecListeners.size());
    for (EventListener* pListener : m_vecListeners)
    {
        if (static_cast<int>(pListener->getType()) == nType && pListener->isEnabled() && pListener->m_pNode)
        {
            mapPlaces.emplace(pListener->m_pNode, NodePlace());
        }
    }
    int nNext = 0;
    // The scene is walked only if at least one candidate is bound to a node; fixed listeners need
    // no draw order.
    if (!mapPlaces.empty())
    {
        if (Director* pDirector = Director::getInstance())
        {
            if (Scene* pScene = pDirector->getRunningScene())
            {
                visit(pScene, true, mapPlaces, nNext);
            }
        }
    }
    struct Entry
    {
        EventListener* pListener;
        int nGroup; // 0: fixed below 0, 1: scene graph, 2: fixed 0 and above
        int nRank;  // fixed priority, or minus the draw order
    };
    std::vector<Entry> vecEntries;
    for (EventListener* pListener : m_vecListeners)
    {
        if (static_cast<int>(pListener->getType()) != nType || !pListener->isEnabled())
        {
            continue;
        }
        if (Node* pNode = pListener->m_pNode)
        {
            auto it = mapPlaces.find(pNode);
            // Nodes outside the running scene kept order -1 and hear nothing.
            if (it == mapPlaces.end() || it->second.nOrder < 0 || !pNode->isRunning())
            {
                continue;
            }
            if (bVisibleOnly && !pListener->m_bHearsWhenHidden && !it->second.bShown)
            {
                continue;
            }
            // Negated so that an ascending sort puts the topmost first: draw orders 3 and 7 become
            // -3 and -7, and 7 is called before 3.
            vecEntries.push_back(Entry{pListener, 1, -it->second.nOrder});
        }
        else
        {
            int nPriority = pListener->m_nFixedPriority;
            // Priorities -5, 0 and 10 give groups 0, 2 and 2, so -5 comes before the scene
            // listeners while 0 and 10 follow them in that order.
            vecEntries.push_back(Entry{pListener, nPriority < 0 ? 0 : 2, nPriority});
        }
    }
    std::stable_sort(vecEntries.begin(), vecEntries.end(),
                     [](const Entry& a, const Entry& b)
                     {
                         if (a.nGroup != b.nGroup)
                         {
                             return a.nGroup < b.nGroup;
                         }
                         if (a.nRank != b.nRank)
                         {
                             return a.nRank < b.nRank;
                         }
                         // On equal rank, such as two listeners on one node, the one registered
                         // first is called first.
                         return a.pListener->m_nOrder < b.pListener->m_nOrder;
                     });
    std::vector<EventListener*> vecRet;
    vecRet.reserve(vecEntries.size());
    for (const Entry& entry : vecEntries)
    {
        // A callback may remove a listener further down the list; this reference keeps it alive
        // until the loop has passed it.
        entry.pListener->retain();
        vecRet.push_back(entry.pListener);
    }
    return vecRet;
}

void EventDispatcher::dispatchKeyEvent(int nKeyCode, bool bPressed)
{
    if (!m_bEnabled)
    {
        return;
    }
    // Keys also reach listeners on hidden nodes. Nothing is claimed or swallowed here, so only
    // stopPropagation ends the round.
    std::vector<EventListener*> vecListeners =
        orderedListeners(static_cast<int>(EventListener::Type::KEYBOARD), false);
    Event event(Event::Type::KEYBOARD);
    for (EventListener* pListener : vecListeners)
    {
        if (event.isStopped())
        {
            break;
        }
        // An earlier callback in this round may have removed or disabled this listener.
        if (!pListener->isRegistered() || !pListener->isEnabled())
        {
            continue;
        }
        auto* pKeyboard = static_cast<EventListenerKeyboard*>(pListener);
        event.setCurrentTarget(pListener->m_pNode);
        const auto& callback = bPressed ? pKeyboard->onKeyPressed : pKeyboard->onKeyReleased;
        if (callback)
        {
            // The copy stays valid even if the callback replaces or clears the listener's own
            // function.
            auto copy = callback;
            copy(nKeyCode, &event);
        }
    }
    releaseAll(vecListeners);
}

void EventDispatcher::dispatchTouchEvent(TouchPhase phase, int nId, const Vec2& screenPoint)
{
    if (!m_bEnabled)
    {
        return;
    }
    // Without a GL view the screen point is used unconverted.
    Vec2 location = screenPoint;
    if (Director* pDirector = Director::getInstance())
    {
        if (GLView* pView = pDirector->getOpenGLView())
        {
            location = pView->convertScreenToWorld(screenPoint);
        }
    }
    if (phase == TouchPhase::BEGAN)
    {
        beginTouch(nId, location);
    }
    else
    {
        continueTouch(phase, nId, location);
    }
}

void EventDispatcher::beginTouch(int nId, const Vec2& location)
{
    // A new touch with the id of one still down replaces it; its claimers drop it.
    auto old = m_mapTouches.find(nId);
    if (old != m_mapTouches.end())
    {
        old->second->release();
        m_mapTouches.erase(old);
        for (EventListener* pListener : m_vecListeners)
        {
            // The type is checked first because the static_cast is valid only for touch listeners.
            if (pListener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
            {
                auto& vecClaimed = static_cast<EventListenerTouchOneByOne*>(pListener)->m_vecClaimedTouches;
                vecClaimed.erase(std::remove(vecClaimed.begin(), vecClaimed.end(), nId), vecClaimed.end());
            }
        }
    }
    Touch* pTouch = Touch::create(nId, location);
    // The map's own reference lasts beyond this call, until the touch ends, is replaced, or all
    // listeners are removed.
    pTouch->retain();
    m_mapTouches[nId] = pTouch;

    std::vector<EventListener*> vecListeners =
        orderedListeners(static_cast<int>(EventListener::Type::TOUCH_ONE_BY_ONE), true);
    Event event(Event::Type::TOUCH);
    for (EventListener* pListener : vecListeners)
    {
        if (event.isStopped())
        {
            break;
        }
        auto* pTouchListener = static_cast<EventListenerTouchOneByOne*>(pListener);
        if (!pListener->isRegistered() || !pListener->isEnabled() || !pTouchListener->onTouchBegan)
        {
            continue;
        }
        event.setCurrentTarget(pListener->m_pNode);
        auto callback = pTouchListener->onTouchBegan;
        // Returning true claims the touch. Say A claims without swallowing, B claims and swallows,
        // and C lies below: C is never asked, and later phases go to A and B.
        if (callback(pTouch, &event))
        {
            pTouchListener->m_vecClaimedTouches.push_back(nId);
            if (pTouchListener->isSwallowTouches())
            {
                break;
            }
        }
    }
    releaseAll(vecListeners);
}

void EventDispatcher::continueTouch(TouchPhase phase, int nId, const Vec2& location)
{
    auto found = m_mapTouches.find(nId);
    // Phases of a touch that never began here, or has already ended, are ignored.
    if (found == m_mapTouches.end())
    {
        return;
    }
    Touch* pTouch = found->second;
    // The map's reference may be released just below, so the callbacks need one of their own.
    pTouch->retain();
    pTouch->moveTo(location);
    bool bEnding = phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED;
    if (bEnding)
    {
        // Forgotten before the callbacks run, so that from their side the id is already free.
        m_mapTouches.erase(found);
        pTouch->release();
    }

    // Claimers hear the rest of their touch even if hidden meanwhile.
    std::vector<EventListener*> vecListeners =
        orderedListeners(static_cast<int>(EventListener::Type::TOUCH_ONE_BY_ONE), false);
    Event event(Event::Type::TOUCH);
    for (EventListener* pListener : vecListeners)
    {
        if (event.isStopped())
        {
            break;
        }
        auto* pTouchListener = static_cast<EventListenerTouchOneByOne*>(pListener);
        auto& vecClaimed = pTouchListener->m_vecClaimedTouches;
        // Only claimers go on; a listener added after the touch began has no claim and is passed
        // over.
        auto claimed = std::find(vecClaimed.begin(), vecClaimed.end(), nId);
        if (claimed == vecClaimed.end())
        {
            continue;
        }
        if (bEnding)
        {
            // Dropped before the callback, which could change the list and invalidate the
            // iterator, and before the check below, so a removed listener does not keep the id.
            vecClaimed.erase(claimed);
        }
        if (!pListener->isRegistered())
        {
            continue;
        }
        // BEGAN is sent to beginTouch by the caller, so what is neither moved nor ended is a
        // cancel.
        const auto& callback = phase == TouchPhase::MOVED   ? pTouchListener->onTouchMoved
                               : phase == TouchPhase::ENDED ? pTouchListener->onTouchEnded
                                                            : pTouchListener->onTouchCancelled;
        if (callback)
        {
            event.setCurrentTarget(pListener->m_pNode);
            auto copy = callback;
            copy(pTouch, &event);
        }
        // A swallowing claimer ends the round here as well, even if it has no callback for this
        // phase.
        if (pTouchListener->isSwallowTouches())
        {
            break;
        }
    }
    releaseAll(vecListeners);
    // Listeners that were skipped (disabled, node left the scene) forget the touch too.
    if (bEnding)
    {
        // This also covers claimers behind a swallowing or stopping listener. A leftover id would
        // make them claimers of the next touch that uses the same number.
        for (EventListener* pListener : m_vecListeners)
        {
            if (pListener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
            {
                auto& vecClaimed = static_cast<EventListenerTouchOneByOne*>(pListener)->m_vecClaimedTouches;
                vecClaimed.erase(std::remove(vecClaimed.begin(), vecClaimed.end(), nId), vecClaimed.end());
            }
        }
    }
    // Pairs with the retain at the top and may destroy the touch.
    pTouch->release();
}

} // namespace engine
