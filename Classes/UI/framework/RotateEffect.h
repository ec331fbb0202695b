#pragma once

#include "UI/framework/ActionBaseEffect.h"

// Turns the node to an angle (degrees, clockwise) over a duration. Nodes turn in their
// plane only, so the node follows the x angle; the y angle is kept with the effect.
class CRotateEffect : public CActionBaseEffect
{
public:
    CRotateEffect(engine::Node* pNode, float fAngleX, float fAngleY, float fDuration, float fDelay,
                  bool bFlag);

    engine::FiniteTimeAction* CreateAction() override;

    float GetAngleX() const { return m_fAngleX; }
    float GetAngleY() const { return m_fAngleY; }

private:
    float m_fAngleX;
    float m_fAngleY;
    float m_fDuration;
};
