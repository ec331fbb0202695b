/*
 * Moves both scale axes in a straight line from the values the node has at the start to the end
 * values. The target is read in startWithTarget(), so one action can be created before the node's
 * scale is known.
 */
#include "engine/ScaleTo.h"

#include "engine/Node.h"

namespace engine
{

ScaleTo* ScaleTo::create(float fDuration, float fScale)
{
    return create(fDuration, fScale, fScale);
}

ScaleTo* ScaleTo::create(float fDuration, float fScaleX, float fScaleY)
{
    ScaleTo* pRet = new ScaleTo();
    pRet->initWithDuration(fDuration, fScaleX, fScaleY);
    pRet->autorelease();
    return pRet;
}

bool ScaleTo::initWithDuration(float fDuration, float fScaleX, float fScaleY)
{
    ActionInterval::initWithDuration(fDuration);
    m_fEndX = fScaleX;
    m_fEndY = fScaleY;
    return true;
}

void ScaleTo::startWithTarget(Node* pTarget)
{
    ActionInterval::startWithTarget(pTarget);
    m_fStartX = pTarget->getScaleX();
    m_fStartY = pTarget->getScaleY();
    // Going from 2 to 0.5 gives a delta of -1.5, so halfway the scale is 1.25.
    m_fDeltaX = m_fEndX - m_fStartX;
    m_fDeltaY = m_fEndY - m_fStartY;
}

void ScaleTo::update(float t)
{
    if (m_pTarget)
    {
        m_pTarget->setScaleX(m_fStartX + m_fDeltaX * t);
        m_pTarget->setScaleY(m_fStartY + m_fDeltaY * t);
    }
}

ScaleTo* ScaleTo::clone() const
{
    ScaleTo* pRet = create(m_fDuration, m_fEndX, m_fEndY);
    pRet->setTag(m_nTag);
    return pRet;
}

} // namespace engine
