#include "engine/ActionInterval.h"

#include <algorithm>

namespace engine
{

bool ActionInterval::initWithDuration(float fDuration)
{
    setDuration(fDuration);
    m_fElapsed = 0.0f;
    m_bDone = false;
    return true;
}

void ActionInterval::startWithTarget(Node* pTarget)
{
    FiniteTimeAction::startWithTarget(pTarget);
    m_fElapsed = 0.0f;
    m_bDone = false;
}

void ActionInterval::step(float dt)
{
    if (m_bDone)
    {
        return;
    }
    m_fElapsed += std::max(0.0f, dt);
    // Summed frame times drift by a few ulps; a 1 s action must end on frame 60 at 60 Hz.
    float fTolerance = 1e-5f * std::max(1.0f, m_fDuration);
    float t = 1.0f;
    if (m_fDuration > 0.0f && m_fElapsed + fTolerance < m_fDuration)
    {
        t = std::min(1.0f, m_fElapsed / m_fDuration);
    }
    else
    {
        m_bDone = true;
    }
    update(t);
}

} // namespace engine
