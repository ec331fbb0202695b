/*
 * Blends a node's colour towards a fixed one. startWithTarget records the starting colour, and
 * update mixes the two afresh for each t, so no step depends on the one before.
 */
#include "engine/TintTo.h"

#include <cmath>

#include "engine/Node.h"

namespace engine
{

namespace
{
uint8_t mix(uint8_t cFrom, uint8_t cTo, float t)
{
    // From 200 to 100 at t = 0.25 gives 175. For t in 0..1 the result lies between the two ends,
    // so it needs no clamping.
    return static_cast<uint8_t>(
        std::lround(static_cast<float>(cFrom) + (static_cast<float>(cTo) - cFrom) * t));
}
} // namespace

TintTo* TintTo::create(float fDuration, uint8_t cRed, uint8_t cGreen, uint8_t cBlue)
{
    return create(fDuration, Color3B(cRed, cGreen, cBlue));
}

TintTo* TintTo::create(float fDuration, const Color3B& color)
{
    TintTo* pRet = new TintTo();
    pRet->initWithDuration(fDuration);
    pRet->m_to = color;
    pRet->autorelease();
    return pRet;
}

void TintTo::startWithTarget(Node* pTarget)
{
    ActionInterval::startWithTarget(pTarget);
    m_from = pTarget->getColor();
}

void TintTo::update(float t)
{
    if (m_pTarget)
    {
        m_pTarget->setColor(
            Color3B(mix(m_from.r, m_to.r, t), mix(m_from.g, m_to.g, t), mix(m_from.b, m_to.b, t)));
    }
}

TintTo* TintTo::clone() const
{
    TintTo* pRet = create(m_fDuration, m_to);
    pRet->setTag(m_nTag);
    return pRet;
}

} // namespace engine
