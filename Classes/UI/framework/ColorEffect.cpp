/*
 * Tints a node with an engine action that is given only the duration and the end colour. A start
 * colour therefore has to be put on the node itself, which StartAction does. The constructor used
 * decides through m_bHasStart whether that happens.
 */
#include "UI/framework/ColorEffect.h"

#include "engine/Node.h"
#include "engine/TintTo.h"

CColorEffect::CColorEffect(engine::Node* pNode, const engine::Color3B& startColor,
                           const engine::Color3B& endColor, float fDuration, float fDelay, bool bFlag)
    : CActionBaseEffect(EEventType_Color, pNode, fDelay, bFlag)
    , m_startColor(startColor)
    , m_endColor(endColor)
    , m_fDuration(fDuration)
    , m_bHasStart(true)
{
}

CColorEffect::CColorEffect(engine::Node* pNode, const engine::Color3B& endColor, float fDuration,
                           float fDelay, bool bFlag)
    : CActionBaseEffect(EEventType_Color, pNode, fDelay, bFlag)
    , m_endColor(endColor)
    , m_fDuration(fDuration)
    , m_bHasStart(false)
{
}

engine::FiniteTimeAction* CColorEffect::CreateAction()
{
    return engine::TintTo::create(m_fDuration, m_endColor);
}

// Without a start colour the node is left as it is, and m_startColor, which that constructor does
// not set, is never applied.
void CColorEffect::StartAction()
{
    if (m_bHasStart && m_pNode != nullptr)
        m_pNode->setColor(m_startColor);
}
