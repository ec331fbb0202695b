#pragma once

#include "UI/framework/ActionBaseEffect.h"
#include "engine/Color3B.h"

// Tints the node to a colour over a duration, from a given start colour (set when the
// delay ends) or from the node's own.
class CColorEffect : public CActionBaseEffect
{
public:
    CColorEffect(engine::Node* pNode, const engine::Color3B& startColor, const engine::Color3B& endColor,
                 float fDuration, float fDelay, bool bFlag);
    CColorEffect(engine::Node* pNode, const engine::Color3B& endColor, float fDuration, float fDelay,
                 bool bFlag);

    engine::FiniteTimeAction* CreateAction() override;
    void StartAction() override;

private:
    engine::Color3B m_startColor;
    engine::Color3B m_endColor;
    float m_fDuration;
    bool m_bHasStart;
};
