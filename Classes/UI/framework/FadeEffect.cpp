/*
 * Supplies the fade action and the optional start opacity to the action base class; the second
 * constructor leaves the node's opacity as it is until the fade.
 */
#include "UI/framework/FadeEffect.h"

#include "engine/FadeTo.h"
#include "engine/Node.h"

CFadeEffect::CFadeEffect(engine::Node* pNode, uint8_t cStartOpacity, uint8_t cEndOpacity, float fDuration,
                         float fDelay, bool bFlag)
    : CActionBaseEffect(EEventType_FadeShake, pNode, fDelay, bFlag)
    , m_cStartOpacity(cStartOpacity)
    , m_cEndOpacity(cEndOpacity)
    , m_fDuration(fDuration)
    , m_bHasStart(true)
{
}

CFadeEffect::CFadeEffect(engine::Node* pNode, uint8_t cEndOpacity, float fDuration, float fDelay, bool bFlag)
    : CActionBaseEffect(EEventType_FadeShake, pNode, fDelay, bFlag)
    , m_cEndOpacity(cEndOpacity)
    , m_fDuration(fDuration)
    , m_bHasStart(false)
{
}

engine::FiniteTimeAction* CFadeEffect::CreateAction()
{
    return engine::FadeTo::create(m_fDuration, m_cEndOpacity);
}

void CFadeEffect::StartAction()
{
    // The flag is needed because 0 is a valid start opacity and so cannot mean that none was
    // given.
    if (m_bHasStart && m_pNode != nullptr)
        m_pNode->setOpacity(m_cStartOpacity);
}
