/*
 * Creates an autoreleased delay that is given nothing but its duration.
 */
#include "engine/DelayTime.h"

namespace engine
{

DelayTime* DelayTime::create(float fDuration)
{
    DelayTime* pRet = new DelayTime();
    pRet->initWithDuration(fDuration);
    pRet->autorelease();
    return pRet;
}

} // namespace engine
