/*
 * Reuses the relative curve motion for a path given in absolute points, converting them when the
 * action starts.
 */
#include "engine/BezierTo.h"

#include "engine/Node.h"

namespace engine
{

BezierTo* BezierTo::create(float fDuration, const BezierConfig& config)
{
    BezierTo* pRet = new BezierTo();
    pRet->initWithDuration(fDuration, config);
    pRet->m_toConfig = config;
    pRet->autorelease();
    return pRet;
}

void BezierTo::startWithTarget(Node* pTarget)
{
    BezierBy::startWithTarget(pTarget);
    Vec2 start = pTarget->getPosition();
    // m_toConfig stays absolute, so each start converts afresh: from (50,0), an end of (200,100)
    // becomes the offset (150,100).
    m_config.controlPoint_1 = m_toConfig.controlPoint_1 - start;
    m_config.controlPoint_2 = m_toConfig.controlPoint_2 - start;
    m_config.endPosition = m_toConfig.endPosition - start;
}

BezierTo* BezierTo::clone() const
{
    // Copies the absolute points, since m_config holds offsets from one particular start once the
    // action has run.
    BezierTo* pRet = create(m_fDuration, m_toConfig);
    pRet->setTag(m_nTag);
    return pRet;
}

} // namespace engine
