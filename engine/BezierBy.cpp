/*
 * Moves a node along a cubic curve of offsets from its start position. startWithTarget notes where
 * the node stands, and each update evaluates the curve per axis and places the node there,
 * carrying over any movement made by others in between.
 */
#include "engine/BezierBy.h"

#include "engine/Node.h"

namespace engine
{

namespace
{
// The weights sum to 1; t = 0 gives a and t = 1 gives d. For 0, 10, 20, 30 at t = 0.5 the result
// is 3.75 + 7.5 + 3.75 = 15.
float bezierAt(float a, float b, float c, float d, float t)
{
    float u = 1.0f - t;
    return u * u * u * a + 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}
} // namespace

BezierBy* BezierBy::create(float fDuration, const BezierConfig& config)
{
    BezierBy* pRet = new BezierBy();
    pRet->initWithDuration(fDuration, config);
    pRet->autorelease();
    return pRet;
}

bool BezierBy::initWithDuration(float fDuration, const BezierConfig& config)
{
    ActionInterval::initWithDuration(fDuration);
    m_config = config;
    return true;
}

void BezierBy::startWithTarget(Node* pTarget)
{
    ActionInterval::startWithTarget(pTarget);
    m_start = m_previous = pTarget->getPosition();
}

void BezierBy::update(float t)
{
    if (!m_pTarget)
    {
        return;
    }
    float fX =
        bezierAt(0.0f, m_config.controlPoint_1.x, m_config.controlPoint_2.x, m_config.endPosition.x, t);
    float fY =
        bezierAt(0.0f, m_config.controlPoint_1.y, m_config.controlPoint_2.y, m_config.endPosition.y, t);
    // Whatever moved the node since the last update shifts the start. With start 100, previous 110
    // and the node now at 115, the start becomes 105, and a curve offset of 20 puts the node at
    // 125.
    m_start += m_pTarget->getPosition() - m_previous;
    Vec2 now = m_start + Vec2(fX, fY);
    m_pTarget->setPosition(now);
    m_previous = now;
}

BezierBy* BezierBy::clone() const
{
    BezierBy* pRet = create(m_fDuration, m_config);
    pRet->setTag(m_nTag);
    return pRet;
}

BezierBy* BezierBy::reverse() const
{
    BezierConfig reversed;
    // The same curve run backwards, measured from the old end, so the control points swap. End
    // (100,0) with controls (20,50) and (80,50) becomes end (-100,0) with (-20,50) and (-80,50).
    reversed.endPosition = -m_config.endPosition;
    reversed.controlPoint_1 = m_config.controlPoint_2 - m_config.endPosition;
    reversed.controlPoint_2 = m_config.controlPoint_1 - m_config.endPosition;
    return create(m_fDuration, reversed);
}

} // namespace engine
