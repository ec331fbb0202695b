#pragma once

#include "UI/framework/ActionBaseEffect.h"

// Shakes the node around the origin (see CShake) for a duration.
class CShakeEffect : public CActionBaseEffect
{
public:
    CShakeEffect(engine::Node* pNode, float fStrengthX, float fStrengthY, float fDuration, int nFrequency,
                 float fDelay, bool bFlag);

    engine::FiniteTimeAction* CreateAction() override;

private:
    float m_fStrengthX;
    float m_fStrengthY;
    float m_fDuration;
    int m_nFrequency;
};
