#pragma once

#include <cstdint>

#include "UI/framework/ActionBaseEffect.h"

// Fades the node to an opacity over a duration, from a given start opacity (set when the
// delay ends) or from the node's own.
class CFadeEffect : public CActionBaseEffect
{
public:
    CFadeEffect(engine::Node* pNode, uint8_t cStartOpacity, uint8_t cEndOpacity, float fDuration,
                float fDelay, bool bFlag);
    CFadeEffect(engine::Node* pNode, uint8_t cEndOpacity, float fDuration, float fDelay, bool bFlag);

    engine::FiniteTimeAction* CreateAction() override;
    void StartAction() override;

private:
    uint8_t m_cStartOpacity = 0;
    uint8_t m_cEndOpacity;
    float m_fDuration;
    bool m_bHasStart;
};
