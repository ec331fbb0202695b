/*
 * Makes autoreleased touches whose current, previous and start locations are equal, so the first
 * delta is zero.
 */
#include "engine/Touch.h"

namespace engine
{

Touch* Touch::create(int nId, const Vec2& location)
{
    Touch* pRet = new Touch();
    pRet->m_nId = nId;
    pRet->m_location = pRet->m_previous = pRet->m_start = location;
    pRet->autorelease();
    return pRet;
}

} // namespace engine
