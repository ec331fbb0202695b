/*
 * Creates keyboard listeners already autoreleased, so a caller must retain one to keep it.
 */
#include "engine/EventListenerKeyboard.h"

namespace engine
{

EventListenerKeyboard* EventListenerKeyboard::create()
{
    EventListenerKeyboard* pRet = new EventListenerKeyboard();
    pRet->autorelease();
    return pRet;
}

} // namespace engine
