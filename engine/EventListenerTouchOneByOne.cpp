/*
 * Creates touch listeners already autoreleased, so a caller must retain one to keep it.
 */
#include "engine/EventListenerTouchOneByOne.h"

namespace engine
{

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    EventListenerTouchOneByOne* pRet = new EventListenerTouchOneByOne();
    pRet->autorelease();
    return pRet;
}

} // namespace engine
