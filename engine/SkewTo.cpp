/*
 * Moves a node's skew in a straight line from its current angles to fixed end angles.
 */
#include "engine/SkewTo.h"

#include "engine/Node.h"

namespace engine
{

SkewTo* SkewTo::create(float fDuration, float fSkewX, float fSkewY)
{
    SkewTo* pRet = new SkewTo();
    pRet->initWithDuration(fDuration, fSkewX, fSkewY);
    pRet->autorelease();
    return pRet;
}

bool SkewTo::initWithDuration(float fDuration, float fSkewX, float fSkewY)
{
    ActionInterval::initWithDuration(fDuration);
    m_fEndX = fSkewX;
    m_fEndY = fSkewY;
    return true;
}

// Start angles are read here, not at creation, so earlier changes to the node count. From 10 to 40
// the delta is 30, and update(0.5) sets 25.
void SkewTo::startWithTarget(Node* pTarget)
{
    ActionInterval::startWithTarget(pTarget);
    m_fStartX = pTarget->getSkewX();
    m_fStartY = pTarget->getSkewY();
    m_fDeltaX = m_fEndX - m_fStartX;
    m_fDeltaY = m_fEndY - m_fStartY;
}

void SkewTo::update(float t)
{
    if (m_pTarget)
    {
        m_pTarget->setSkewX(m_fStartX + m_fDeltaX * t);
        m_pTarget->setSkewY(m_fStartY + m_fDeltaY * t);
    }
}

SkewTo* SkewTo::clone() const
{
    SkewTo* pRet = create(m_fDuration, m_fEndX, m_fEndY);
    pRet->setTag(m_nTag);
    return pRet;
}

} // namespace engine
