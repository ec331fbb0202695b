/*
 * Reuses ScaleTo with factors in its end fields; once the deltas are replaced at the start, the
 * inherited update() works unchanged.
 */
#include "engine/ScaleBy.h"

namespace engine
{

ScaleBy* ScaleBy::create(float fDuration, float fScale)
{
    return create(fDuration, fScale, fScale);
}

ScaleBy* ScaleBy::create(float fDuration, float fScaleX, float fScaleY)
{
    ScaleBy* pRet = new ScaleBy();
    pRet->initWithDuration(fDuration, fScaleX, fScaleY);
    pRet->autorelease();
    return pRet;
}

void ScaleBy::startWithTarget(Node* pTarget)
{
    ScaleTo::startWithTarget(pTarget);
    // The base call has just read the start scales needed here. Start 2 and factor 3 give a delta
    // of 4, so the scale ends at 6.
    m_fDeltaX = m_fStartX * m_fEndX - m_fStartX;
    m_fDeltaY = m_fStartY * m_fEndY - m_fStartY;
}

ScaleBy* ScaleBy::clone() const
{
    ScaleBy* pRet = create(m_fDuration, m_fEndX, m_fEndY);
    pRet->setTag(m_nTag);
    return pRet;
}

ScaleBy* ScaleBy::reverse() const
{
    if (m_fEndX == 0.0f || m_fEndY == 0.0f)
    {
        return nullptr;
    }
    return create(m_fDuration, 1.0f / m_fEndX, 1.0f / m_fEndY);
}

} // namespace engine
