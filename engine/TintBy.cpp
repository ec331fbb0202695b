/*
 * Shifts a node's colour by signed amounts over the action's duration. startWithTarget records the
 * colour the node has then, and update works out each step from that record, not from the node's
 * current colour, so rounding does not add up from frame to frame. Starting again takes a new base
 * colour.
 */
#include "engine/TintBy.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine
{

namespace
{
uint8_t shifted(uint8_t cFrom, int16_t nDelta, float t)
{
    long nValue = std::lround(static_cast<float>(cFrom) + static_cast<float>(nDelta) * t);
    // Clamped before the cast, which would wrap otherwise: from 200 with delta 100, t = 0.5 gives
    // 250, and t = 1 gives 300, stored as 255.
    return static_cast<uint8_t>(std::clamp(nValue, 0L, 255L));
}
} // namespace

TintBy* TintBy::create(float fDuration, int16_t nDeltaRed, int16_t nDeltaGreen, int16_t nDeltaBlue)
{
    TintBy* pRet = new TintBy();
    pRet->initWithDuration(fDuration);
    pRet->m_nDeltaR = nDeltaRed;
    pRet->m_nDeltaG = nDeltaGreen;
    pRet->m_nDeltaB = nDeltaBlue;
    pRet->autorelease();
    return pRet;
}

void TintBy::startWithTarget(Node* pTarget)
{
    ActionInterval::startWithTarget(pTarget);
    m_from = pTarget->getColor();
}

void TintBy::update(float t)
{
    if (m_pTarget)
    {
        m_pTarget->setColor(Color3B(shifted(m_from.r, m_nDeltaR, t), shifted(m_from.g, m_nDeltaG, t),
                                    shifted(m_from.b, m_nDeltaB, t)));
    }
}

TintBy* TintBy::clone() const
{
    TintBy* pRet = create(m_fDuration, m_nDeltaR, m_nDeltaG, m_nDeltaB);
    pRet->setTag(m_nTag);
    return pRet;
}

TintBy* TintBy::reverse() const
{
    return create(m_fDuration, static_cast<int16_t>(-m_nDeltaR), static_cast<int16_t>(-m_nDeltaG),
                  static_cast<int16_t>(-m_nDeltaB));
}

} // namespace engine
