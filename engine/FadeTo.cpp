/*
 * Moves a node's opacity in a straight line to a chosen end value. The start value is read from
 * the node in startWithTarget, which must therefore run before update.
 */
#include "engine/FadeTo.h"

#include <cmath>

#include "engine/Node.h"

namespace engine
{

FadeTo* FadeTo::create(float fDuration, uint8_t cOpacity)
{
    FadeTo* pRet = new FadeTo();
    pRet->initWithDuration(fDuration, cOpacity);
    pRet->autorelease();
    return pRet;
}

bool FadeTo::initWithDuration(float fDuration, uint8_t cOpacity)
{
    ActionInterval::initWithDuration(fDuration);
    m_cTo = cOpacity;
    return true;
}

void FadeTo::startWithTarget(Node* pTarget)
{
    ActionInterval::startWithTarget(pTarget);
    m_cFrom = pTarget->getOpacity();
}

void FadeTo::update(float t)
{
    if (m_pTarget)
    {
        float fValue = static_cast<float>(m_cFrom) + (static_cast<float>(m_cTo) - m_cFrom) * t;
        // Rounded to the nearest step: from 0 to 255 at t = 0.5 the value 127.5 becomes 128.
        m_pTarget->setOpacity(static_cast<uint8_t>(std::lround(fValue)));
    }
}

FadeTo* FadeTo::clone() const
{
    FadeTo* pRet = create(m_fDuration, m_cTo);
    pRet->setTag(m_nTag);
    return pRet;
}

} // namespace engine
