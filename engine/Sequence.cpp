/*
 * Plays a list of actions in order on one timeline. Initialisation adds up the durations into a
 * start time for each child, and update() turns the overall progress into a time and walks forward
 * from the current child, finishing as many as that time covers. m_nCurrent and m_bCurrentStarted
 * record the place between steps.
 */
#include "engine/Sequence.h"

#include <algorithm>

namespace engine
{

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& vecActions)
{
    Sequence* pRet = new Sequence();
    if (!pRet->initWithVector(vecActions))
    {
        delete pRet;
        return nullptr;
    }
    pRet->autorelease();
    return pRet;
}

bool Sequence::initWithVector(const std::vector<FiniteTimeAction*>& vecActions)
{
    if (!detail::holdActions(vecActions, m_vecActions))
    {
        return false;
    }
    // Durations of 1, 0 and 2 give starts of 0, 1 and 1 and a total of 3.
    float fTotal = 0.0f;
    for (FiniteTimeAction* pAction : m_vecActions)
    {
        m_vecStarts.push_back(fTotal);
        fTotal += pAction->getDuration();
    }
    return initWithDuration(fTotal);
}

Sequence::~Sequence()
{
    detail::releaseActions(m_vecActions);
}

void Sequence::startWithTarget(Node* pTarget)
{
    ActionInterval::startWithTarget(pTarget);
    m_nCurrent = 0;
    m_bCurrentStarted = false;
}

void Sequence::stop()
{
    // The flag is cleared before the call so that a nested stop() cannot stop the child twice.
    if (m_bCurrentStarted && m_nCurrent < m_vecActions.size())
    {
        m_bCurrentStarted = false;
        m_vecActions[m_nCurrent]->stop();
    }
    ActionInterval::stop();
}

// With durations 1 and 2, t = 0.5 is time 1.5: the first child is finished and the second gets
// (1.5 - 1) / 2 = 0.25.
void Sequence::update(float t)
{
    float fNow = t * m_fDuration;
    while (m_pTarget && m_nCurrent < m_vecActions.size())
    {
        FiniteTimeAction* pAction = m_vecActions[m_nCurrent];
        float fStart = m_vecStarts[m_nCurrent];
        float fDuration = pAction->getDuration();
        if (!m_bCurrentStarted)
        {
            if (t < 1.0f && fNow < fStart)
            {
                return;
            }
            m_bCurrentStarted = true;
            pAction->startWithTarget(m_pTarget);
        }
        // At t = 1 times are ignored, so rounding in the sums cannot leave a child unfinished. The
        // zero-duration test also protects the division below.
        if (t >= 1.0f || fDuration <= 0.0f || fNow >= fStart + fDuration)
        {
            pAction->update(1.0f);
            if (!m_pTarget)
            {
                return; // the child stopped this sequence; stop() already stopped the child
            }
            // The position moves on before stop(), so if that call stops the sequence, this child
            // is not stopped again.
            m_bCurrentStarted = false;
            ++m_nCurrent;
            pAction->stop();
            continue;
        }
        pAction->update((fNow - fStart) / fDuration);
        return;
    }
}

Sequence* Sequence::clone() const
{
    std::vector<FiniteTimeAction*> vecCopies;
    if (!detail::cloneActions(m_vecActions, vecCopies))
    {
        return nullptr;
    }
    Sequence* pRet = createWithVector(vecCopies);
    pRet->setTag(m_nTag);
    return pRet;
}

// The children reversed, last first.
Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> vecReversed;
    if (!detail::reverseActions(m_vecActions, vecReversed))
    {
        return nullptr;
    }
    std::reverse(vecReversed.begin(), vecReversed.end());
    return createWithVector(vecReversed);
}

} // namespace engine
