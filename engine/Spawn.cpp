/*
 * Spreads one normalized time over children of different lengths. initWithVector() takes the total
 * from the longest child, startWithTarget() marks the children as running, update() rescales the
 * time for the running ones and closes those whose time is up, and stop() closes the rest. The
 * finished flags keep update() and stop() from ending the same child twice.
 */
#include "engine/Spawn.h"

#include <algorithm>

namespace engine
{

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& vecActions)
{
    Spawn* pRet = new Spawn();
    if (!pRet->initWithVector(vecActions))
    {
        delete pRet;
        return nullptr;
    }
    pRet->autorelease();
    return pRet;
}

bool Spawn::initWithVector(const std::vector<FiniteTimeAction*>& vecActions)
{
    if (!detail::holdActions(vecActions, m_vecActions))
    {
        return false;
    }
    float fLongest = 0.0f;
    for (FiniteTimeAction* pAction : m_vecActions)
    {
        fLongest = std::max(fLongest, pAction->getDuration());
    }
    // Starting as finished means that a stop() before startWithTarget() reaches no child.
    m_vecFinished.assign(m_vecActions.size(), true);
    return initWithDuration(fLongest);
}

Spawn::~Spawn()
{
    detail::releaseActions(m_vecActions);
}

void Spawn::startWithTarget(Node* pTarget)
{
    ActionInterval::startWithTarget(pTarget);
    m_vecFinished.assign(m_vecActions.size(), false);
    for (FiniteTimeAction* pAction : m_vecActions)
    {
        pAction->startWithTarget(pTarget);
    }
}

void Spawn::stop()
{
    for (size_t i = 0; i < m_vecActions.size(); ++i)
    {
        if (!m_vecFinished[i])
        {
            // Flagged before the call, so a child whose stop() leads back here is skipped.
            m_vecFinished[i] = true;
            m_vecActions[i]->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t)
{
    // With a total of 4 and t = 0.5, fNow is 2: a child lasting 2 ends now, one lasting 4 receives
    // 0.5.
    float fNow = t * m_fDuration;
    for (size_t i = 0; i < m_vecActions.size() && m_pTarget; ++i)
    {
        if (m_vecFinished[i])
        {
            continue;
        }
        FiniteTimeAction* pAction = m_vecActions[i];
        float fDuration = pAction->getDuration();
        // The test for t ends the longest child even if rounding leaves fNow a little short; the
        // zero test keeps the division below from dividing by zero.
        if (t >= 1.0f || fDuration <= 0.0f || fNow >= fDuration)
        {
            pAction->update(1.0f);
            // A child's update can run code that stops this action, and stop() has then already
            // ended that child.
            if (!m_pTarget)
            {
                return;
            }
            m_vecFinished[i] = true;
            pAction->stop();
        }
        else
        {
            pAction->update(fNow / fDuration);
        }
    }
}

Spawn* Spawn::clone() const
{
    std::vector<FiniteTimeAction*> vecCopies;
    if (!detail::cloneActions(m_vecActions, vecCopies))
    {
        return nullptr;
    }
    Spawn* pRet = createWithVector(vecCopies);
    pRet->setTag(m_nTag);
    return pRet;
}

Spawn* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> vecReversed;
    if (!detail::reverseActions(m_vecActions, vecReversed))
    {
        return nullptr;
    }
    return createWithVector(vecReversed);
}

} // namespace engine
