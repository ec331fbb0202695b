/*
 * Keeps the strengths, duration and frequency until CreateAction builds a CShake from them. CShake
 * puts the node at the origin when it stops, so a node placed elsewhere does not return to its
 * former position.
 */
#include "UI/framework/ShakeEffect.h"

#include "UI/framework/Shake.h"

CShakeEffect::CShakeEffect(engine::Node* pNode, float fStrengthX, float fStrengthY, float fDuration,
                           int nFrequency, float fDelay, bool bFlag)
    : CActionBaseEffect(EEventType_FadeShake, pNode, fDelay, bFlag)
    , m_fStrengthX(fStrengthX)
    , m_fStrengthY(fStrengthY)
    , m_fDuration(fDuration)
    , m_nFrequency(nFrequency)
{
}

engine::FiniteTimeAction* CShakeEffect::CreateAction()
{
    return CShake::createWithStrength(m_fDuration, m_fStrengthX, m_fStrengthY, m_nFrequency);
}
