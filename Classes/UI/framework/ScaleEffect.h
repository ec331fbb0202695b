#pragma once

#include "UI/framework/ActionBaseEffect.h"

// Scales the node to two factors over a duration.
class CScaleEffect : public CActionBaseEffect
{
public:
    CScaleEffect(engine::Node* pNode, float fScaleX, float fScaleY, float fDuration, float fDelay,
                 bool bFlag);

    engine::FiniteTimeAction* CreateAction() override;

private:
    float m_fScaleX;
    float m_fScaleY;
    float m_fDuration;
};
