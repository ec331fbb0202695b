/*
 * Turns a fixed destination into the delta that the inherited update() applies.
 */
#include "engine/MoveTo.h"

#include "engine/Node.h"

namespace engine
{

MoveTo* MoveTo::create(float fDuration, const Vec2& position)
{
    MoveTo* pRet = new MoveTo();
    pRet->initWithDuration(fDuration, Vec2::ZERO);
    pRet->m_end = position;
    pRet->autorelease();
    return pRet;
}

void MoveTo::startWithTarget(Node* pTarget)
{
    MoveBy::startWithTarget(pTarget);
    // Computed on each start, so a rerun from another position aims at m_end again.
    m_delta = m_end - pTarget->getPosition();
}

MoveTo* MoveTo::clone() const
{
    MoveTo* pRet = create(m_fDuration, m_end);
    pRet->setTag(m_nTag);
    return pRet;
}

} // namespace engine
