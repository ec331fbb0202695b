/*
 * Turns a node by a fixed angle. The start angle is read once when the action starts and update()
 * computes the rotation from it, so rounding errors do not add up from frame to frame.
 */
#include "engine/RotateBy.h"

#include "engine/Node.h"

namespace engine
{

RotateBy* RotateBy::create(float fDuration, float fDeltaAngle)
{
    RotateBy* pRet = new RotateBy();
    pRet->initWithDuration(fDuration);
    pRet->m_fDelta = fDeltaAngle;
    pRet->autorelease();
    return pRet;
}

void RotateBy::startWithTarget(Node* pTarget)
{
    ActionInterval::startWithTarget(pTarget);
    m_fStart = pTarget->getRotation();
}

void RotateBy::update(float t)
{
    if (m_pTarget)
    {
        m_pTarget->setRotation(m_fStart + m_fDelta * t);
    }
}

RotateBy* RotateBy::clone() const
{
    RotateBy* pRet = create(m_fDuration, m_fDelta);
    pRet->setTag(m_nTag);
    return pRet;
}

} // namespace engine
