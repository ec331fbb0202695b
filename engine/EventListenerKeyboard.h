#pragma once

#include <functional>

#include "engine/EventListener.h"

namespace engine
{

class Event;

// Key code of the device back key.
constexpr int KEY_BACK = 8;

class EventListenerKeyboard : public EventListener
{
public:
    static EventListenerKeyboard* create();

    std::function<void(int, Event*)> onKeyPressed;
    std::function<void(int, Event*)> onKeyReleased;

protected:
    EventListenerKeyboard()
        : EventListener(Type::KEYBOARD)
    {
    }
};

} // namespace engine
