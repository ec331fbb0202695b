/*
 * Spreads a delta over the duration; startWithTarget() records the position that update() measures
 * from.
 */
#include "engine/MoveBy.h"

#include "engine/Node.h"

namespace engine
{

MoveBy* MoveBy::create(float fDuration, const Vec2& delta)
{
    MoveBy* pRet = new MoveBy();
    pRet->initWithDuration(fDuration, delta);
    pRet->autorelease();
    return pRet;
}

bool MoveBy::initWithDuration(float fDuration, const Vec2& delta)
{
    ActionInterval::initWithDuration(fDuration);
    m_delta = delta;
    return true;
}

void MoveBy::startWithTarget(Node* pTarget)
{
    ActionInterval::startWithTarget(pTarget);
    m_start = m_previous = pTarget->getPosition();
}

void MoveBy::update(float t)
{
    if (!m_pTarget)
    {
        return;
    }
    // A push by others shifts the start: from 0 with delta 10, t 0.5 gives 5; pushed to 8, the
    // start becomes 3 and t 1 ends at 13.
    m_start += m_pTarget->getPosition() - m_previous;
    Vec2 now = m_start + m_delta * t;
    m_pTarget->setPosition(now);
    m_previous = now;
}

MoveBy* MoveBy::clone() const
{
    MoveBy* pRet = create(m_fDuration, m_delta);
    pRet->setTag(m_nTag);
    return pRet;
}

MoveBy* MoveBy::reverse() const
{
    return create(m_fDuration, -m_delta);
}

} // namespace engine
