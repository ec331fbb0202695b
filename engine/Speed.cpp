/*
 * Drives an interval action with scaled frame time and forwards start, stop and the finished test
 * to it. create() retains the inner action and the destructor releases it; clone() and reverse()
 * wrap a new inner action at the same speed.
 */
#include "engine/Speed.h"

#include "engine/ActionInterval.h"

namespace engine
{

Speed* Speed::create(ActionInterval* pAction, float fSpeed)
{
    if (!pAction)
    {
        return nullptr;
    }
    Speed* pRet = new Speed();
    pRet->m_pInner = pAction;
    pAction->retain();
    pRet->m_fSpeed = fSpeed;
    pRet->autorelease();
    return pRet;
}

Speed::~Speed()
{
    if (m_pInner)
    {
        m_pInner->release();
    }
}

void Speed::startWithTarget(Node* pTarget)
{
    Action::startWithTarget(pTarget);
    m_pInner->startWithTarget(pTarget);
}

void Speed::stop()
{
    // Tested before Action::stop() runs, so a speed without a target leaves the inner action
    // alone.
    if (m_pTarget)
    {
        m_pInner->stop();
    }
    Action::stop();
}

void Speed::step(float dt)
{
    // A dt of 0.1 at speed 2 moves the inner action on by 0.2; speed 0 holds it still.
    m_pInner->step(dt * m_fSpeed);
}

bool Speed::isDone() const
{
    return m_pInner->isDone();
}

Speed* Speed::clone() const
{
    ActionInterval* pCopy = m_pInner->clone();
    Speed* pRet = pCopy ? create(pCopy, m_fSpeed) : nullptr;
    if (pRet)
    {
        pRet->setTag(m_nTag);
    }
    return pRet;
}

Speed* Speed::reverse() const
{
    ActionInterval* pReverse = m_pInner->reverse();
    return pReverse ? create(pReverse, m_fSpeed) : nullptr;
}

} // namespace engine
