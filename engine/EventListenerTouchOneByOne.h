#pragma once

#include <functional>
#include <vector>

#include "engine/EventListener.h"

namespace engine
{

class Event;
class Touch;

// A listener that claims a touch by returning true from onTouchBegan; only claimers
// hear the touch's moves and its end. A swallowing claimer keeps the touch from the
// listeners after it.
class EventListenerTouchOneByOne : public EventListener
{
public:
    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool bSwallow) { m_bSwallowTouches = bSwallow; }
    bool isSwallowTouches() const { return m_bSwallowTouches; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

protected:
    EventListenerTouchOneByOne()
        : EventListener(Type::TOUCH_ONE_BY_ONE)
    {
    }

private:
    friend class EventDispatcher;

    bool m_bSwallowTouches = false;
    std::vector<int> m_vecClaimedTouches;
};

} // namespace engine
