/*
 * Skews a node by an amount relative to its angles at the start.
 */
#include "engine/SkewBy.h"

namespace engine
{

SkewBy* SkewBy::create(float fDuration, float fDeltaSkewX, float fDeltaSkewY)
{
    SkewBy* pRet = new SkewBy();
    pRet->initWithDuration(fDuration, fDeltaSkewX, fDeltaSkewY);
    pRet->autorelease();
    return pRet;
}

void SkewBy::startWithTarget(Node* pTarget)
{
    // Must run first, as it also computes deltas: from 10 with 30 stored it leaves 20, replaced
    // below by 30.
    SkewTo::startWithTarget(pTarget);
    // Here the stored end values are the deltas.
    m_fDeltaX = m_fEndX;
    m_fDeltaY = m_fEndY;
}

SkewBy* SkewBy::clone() const
{
    SkewBy* pRet = create(m_fDuration, m_fEndX, m_fEndY);
    pRet->setTag(m_nTag);
    return pRet;
}

} // namespace engine
