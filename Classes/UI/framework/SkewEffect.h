#pragma once

#include "UI/framework/ActionBaseEffect.h"

// Skews the node to two angles (degrees) over a duration.
class CSkewEffect : public CActionBaseEffect
{
public:
    CSkewEffect(engine::Node* pNode, float fSkewX, float fSkewY, float fDuration, float fDelay, bool bFlag);

    engine::FiniteTimeAction* CreateAction() override;

private:
    float m_fSkewX;
    float m_fSkewY;
    float m_fDuration;
};
