/*
 * Keeps the factors and duration until CreateAction builds the scaling from them; the delay and
 * flag go to the base class.
 */
#include "UI/framework/ScaleEffect.h"

#include "engine/ScaleTo.h"

CScaleEffect::CScaleEffect(engine::Node* pNode, float fScaleX, float fScaleY, float fDuration, float fDelay,
                           bool bFlag)
    : CActionBaseEffect(EEventType_Scale, pNode, fDelay, bFlag)
    , m_fScaleX(fScaleX)
    , m_fScaleY(fScaleY)
    , m_fDuration(fDuration)
{
}

engine::FiniteTimeAction* CScaleEffect::CreateAction()
{
    // The factors are target scales, not multipliers of the current scale.
    return engine::ScaleTo::create(m_fDuration, m_fScaleX, m_fScaleY);
}
