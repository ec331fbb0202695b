#include "UI/framework/Shake.h"

#include <algorithm>

#include "engine/Node.h"

CShake* CShake::createWithStrength(float fDuration, float fStrengthX, float fStrengthY, int nFrequency)
{
    CShake* pRet = new CShake();
    pRet->initWithDuration(fDuration);
    pRet->m_fStrengthX = fStrengthX;
    pRet->m_fStrengthY = fStrengthY;
    pRet->m_nFrequency = nFrequency;
    pRet->autorelease();
    return pRet;
}

CShake* CShake::create(float fDuration, float fStrength, int nFrequency)
{
    return createWithStrength(fDuration, fStrength, fStrength, nFrequency);
}

void CShake::startWithTarget(engine::Node* pTarget)
{
    engine::ActionInterval::startWithTarget(pTarget);
    // The shaken layer sits at the origin; where the node stands now is not used.
    m_ptBase = engine::Vec2(0.0f, 0.0f);
    m_nShakeCount = 0;
    m_fNextShake = 0.0f;
}

void CShake::update(float t)
{
    if (m_pTarget == nullptr || m_nFrequency <= 0)
        return;
    const float fElapsed = t * m_fDuration;
    const float fPeriod = m_fDuration / static_cast<float>(m_nFrequency);
    // A jump due exactly at the end would be the n-th; summed frame times reach the end a
    // few ulps off, so the end itself never counts as past a jump time.
    const float fTolerance = 1e-5f * std::max(1.0f, m_fDuration);
    if (fElapsed - m_fNextShake <= fPeriod + fTolerance)
        return;
    engine::Vec2 ptOffset(m_fStrengthX * t, m_fStrengthY * t);
    if (m_nShakeCount % 2 == 0)
        ptOffset = -ptOffset;
    m_pTarget->setPosition(m_ptBase + ptOffset);
    ++m_nShakeCount;
    m_fNextShake = static_cast<float>(m_nShakeCount) * fPeriod;
}

void CShake::stop()
{
    if (m_pTarget != nullptr)
        m_pTarget->setPosition(m_ptBase);
    engine::ActionInterval::stop();
}

CShake* CShake::clone() const
{
    CShake* pRet = createWithStrength(m_fDuration, m_fStrengthX, m_fStrengthY, m_nFrequency);
    pRet->setTag(m_nTag);
    return pRet;
}

CShake* CShake::reverse() const
{
    return createWithStrength(m_fDuration, m_fStrengthX, m_fStrengthX, m_nFrequency);
}
