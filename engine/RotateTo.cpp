/*
 * Chooses the shorter direction when the action starts, then adds a growing share of that
 * difference to the start angle.
 */
#include "engine/RotateTo.h"

#include <cmath>

#include "engine/Node.h"

namespace engine
{

RotateTo* RotateTo::create(float fDuration, float fAngle)
{
    RotateTo* pRet = new RotateTo();
    pRet->initWithDuration(fDuration);
    pRet->m_fEnd = fAngle;
    pRet->autorelease();
    return pRet;
}

void RotateTo::startWithTarget(Node* pTarget)
{
    ActionInterval::startWithTarget(pTarget);
    m_fStart = pTarget->getRotation();
    // The remainder lies between -360 and 360 and keeps its sign: from 350 to 10 it is -340, which
    // becomes +20.
    float fDiff = std::fmod(m_fEnd - m_fStart, 360.0f);
    if (fDiff > 180.0f)
    {
        fDiff -= 360.0f;
    }
    else if (fDiff < -180.0f)
    {
        fDiff += 360.0f;
    }
    m_fDiff = fDiff;
}

void RotateTo::update(float t)
{
    if (m_pTarget)
    {
        // Start plus difference can be a whole turn off (350 + 20 = 370), so the last step sets
        // the requested angle itself.
        m_pTarget->setRotation(t >= 1.0f ? m_fEnd : m_fStart + m_fDiff * t);
    }
}

RotateTo* RotateTo::clone() const
{
    RotateTo* pRet = create(m_fDuration, m_fEnd);
    pRet->setTag(m_nTag);
    return pRet;
}

} // namespace engine
