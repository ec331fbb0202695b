/*
 * Drives an inner action through step() and restarts it whenever it reports done. Progress lives
 * in the inner action, so this one has zero duration. A non-null m_pTarget marks it as running,
 * and stop() reaches the inner action only then.
 */
#include "engine/RepeatForever.h"

namespace engine
{

RepeatForever* RepeatForever::create(ActionInterval* pAction)
{
    if (!pAction)
    {
        return nullptr;
    }
    RepeatForever* pRet = new RepeatForever();
    pRet->m_pInner = pAction;
    pAction->retain();
    pRet->initWithDuration(0.0f);
    pRet->autorelease();
    return pRet;
}

RepeatForever::~RepeatForever()
{
    if (m_pInner)
    {
        m_pInner->release();
    }
}

void RepeatForever::startWithTarget(Node* pTarget)
{
    ActionInterval::startWithTarget(pTarget);
    m_pInner->startWithTarget(pTarget);
}

void RepeatForever::stop()
{
    if (m_pTarget)
    {
        m_pInner->stop();
    }
    ActionInterval::stop();
}

void RepeatForever::step(float dt)
{
    m_pInner->step(dt);
    // Bounded so a huge frame cannot spin; short runs still catch up within a frame.
    for (int nGuard = 0; m_pTarget && m_pInner->isDone() && nGuard < 1000; ++nGuard)
    {
        // Read before the restart, which may reset the elapsed time. If a 1 s action has reached
        // 1.2 s, the next run is stepped by 0.2 s.
        float fOver = m_pInner->getElapsed() - m_pInner->getDuration();
        m_pInner->stop();
        m_pInner->startWithTarget(m_pTarget);
        // Without overshoot there is nothing to carry over, and a zero-length action would be done
        // again at once.
        if (fOver <= 0.0f || m_pInner->getDuration() <= 0.0f)
        {
            break;
        }
        m_pInner->step(fOver);
    }
}

RepeatForever* RepeatForever::clone() const
{
    ActionInterval* pCopy = m_pInner->clone();
    RepeatForever* pRet = pCopy ? create(pCopy) : nullptr;
    if (pRet)
    {
        pRet->setTag(m_nTag);
    }
    return pRet;
}

RepeatForever* RepeatForever::reverse() const
{
    ActionInterval* pReverse = m_pInner->reverse();
    return pReverse ? create(pReverse) : nullptr;
}

} // namespace engine
