#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/Touch.h"
#include "engine/Vec2.h"

namespace engine
{

class EventListener;
class EventListenerTouchOneByOne;
class Node;

// Delivers key and touch events to the registered listeners. Order: fixed priority
// below 0 (ascending), then scene-graph listeners from the top-most node in draw
// order down, then fixed priority 0 and above (ascending); ties in order of
// registration. Scene-graph listeners are heard only while their node is running in
// the running scene, and for a new touch only while it and all its ancestors are
// visible (unless the listener hears when hidden). The dispatcher holds a reference to
// each listener.
class EventDispatcher
{
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // A listener can be registered once; a second registration is refused.
    void addEventListenerWithSceneGraphPriority(EventListener* pListener, Node* pNode);
    void addEventListenerWithFixedPriority(EventListener* pListener, int nFixedPriority);
    void removeEventListener(EventListener* pListener);
    void removeEventListenersForTarget(Node* pNode, bool bRecursive = false);
    void removeAllEventListeners();

    void setEnabled(bool bEnabled) { m_bEnabled = bEnabled; }
    bool isEnabled() const { return m_bEnabled; }

    void dispatchKeyEvent(int nKeyCode, bool bPressed);
    // screenPoint is in frame coordinates (origin lower left) and is mapped through
    // the GL view's design resolution into world coordinates.
    void dispatchTouchEvent(TouchPhase phase, int nId, const Vec2& screenPoint);
    void injectTouchBegan(int nId, const Vec2& screenPoint)
    {
        dispatchTouchEvent(TouchPhase::BEGAN, nId, screenPoint);
    }
    void injectTouchMoved(int nId, const Vec2& screenPoint)
    {
        dispatchTouchEvent(TouchPhase::MOVED, nId, screenPoint);
    }
    void injectTouchEnded(int nId, const Vec2& screenPoint)
    {
        dispatchTouchEvent(TouchPhase::ENDED, nId, screenPoint);
    }
    void injectTouchCancelled(int nId, const Vec2& screenPoint)
    {
        dispatchTouchEvent(TouchPhase::CANCELLED, nId, screenPoint);
    }

    size_t getListenerCount() const { return m_vecListeners.size(); }

private:
    void addListener(EventListener* pListener);
    // Listeners of the given type in dispatch order, each retained by the caller.
    std::vector<EventListener*> orderedListeners(int nType, bool bVisibleOnly) const;
    void beginTouch(int nId, const Vec2& location);
    void continueTouch(TouchPhase phase, int nId, const Vec2& location);

    std::vector<EventListener*> m_vecListeners; // in order of registration
    // The listeners of each node, so that a node going away finds its own at once.
    std::unordered_map<const Node*, std::vector<EventListener*>> m_mapNodeListeners;
    std::map<int, Touch*> m_mapTouches;
    unsigned long long m_nNextOrder = 1;
    bool m_bEnabled = true;
};

} // namespace engine
