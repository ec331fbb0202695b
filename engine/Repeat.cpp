/*
 * Maps progress over the total duration onto equal runs of an inner action. startWithTarget()
 * opens the first run; update() closes each run that time has passed and opens the next, so one
 * large step can finish several. m_nDone counts closed runs and tells stop() whether one is still
 * open.
 */
#include "engine/Repeat.h"

namespace engine
{

Repeat* Repeat::create(FiniteTimeAction* pAction, unsigned nTimes)
{
    if (!pAction)
    {
        return nullptr;
    }
    Repeat* pRet = new Repeat();
    pRet->m_pInner = pAction;
    pAction->retain();
    pRet->m_nTimes = nTimes;
    pRet->initWithDuration(pAction->getDuration() * static_cast<float>(nTimes));
    pRet->autorelease();
    return pRet;
}

Repeat::~Repeat()
{
    if (m_pInner)
    {
        m_pInner->release();
    }
}

void Repeat::startWithTarget(Node* pTarget)
{
    ActionInterval::startWithTarget(pTarget);
    m_nDone = 0;
    if (m_nTimes > 0)
    {
        m_pInner->startWithTarget(pTarget);
    }
}

void Repeat::stop()
{
    if (m_nDone < m_nTimes)
    {
        m_nDone = m_nTimes;
        m_pInner->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t)
{
    float fNow = t * m_fDuration;
    float fInner = m_pInner->getDuration();
    while (m_pTarget && m_nDone < m_nTimes)
    {
        float fRunStart = fInner * static_cast<float>(m_nDone);
        // For a 2 s action run 3 times, t = 0.5 gives fNow = 3: run 0 is closed, then run 1 gets
        // (3 - 2) / 2 = 0.5. At t = 1 the branch is skipped, so rounding cannot leave a run open.
        if (t < 1.0f && fInner > 0.0f && fNow < fRunStart + fInner)
        {
            m_pInner->update((fNow - fRunStart) / fInner);
            return;
        }
        m_pInner->update(1.0f);
        if (!m_pTarget)
        {
            return;
        }
        ++m_nDone;
        m_pInner->stop();
        if (m_nDone < m_nTimes)
        {
            m_pInner->startWithTarget(m_pTarget);
        }
    }
}

Repeat* Repeat::clone() const
{
    FiniteTimeAction* pCopy = m_pInner->clone();
    Repeat* pRet = pCopy ? create(pCopy, m_nTimes) : nullptr;
    if (pRet)
    {
        pRet->setTag(m_nTag);
    }
    return pRet;
}

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* pReverse = m_pInner->reverse();
    return pReverse ? create(pReverse, m_nTimes) : nullptr;
}

} // namespace engine
