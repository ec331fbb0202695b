/*
 * Keeps the skew angles and duration until CreateAction builds the skew from them; the delay and
 * flag go to the base class.
 */
#include "UI/framework/SkewEffect.h"

#include "engine/SkewTo.h"

CSkewEffect::CSkewEffect(engine::Node* pNode, float fSkewX, float fSkewY, float fDuration, float fDelay,
                         bool bFlag)
    : CActionBaseEffect(EEventType_Skew, pNode, fDelay, bFlag)
    , m_fSkewX(fSkewX)
    , m_fSkewY(fSkewY)
    , m_fDuration(fDuration)
{
}

engine::FiniteTimeAction* CSkewEffect::CreateAction()
{
    // The angles are targets, not amounts added to the current skew.
    return engine::SkewTo::create(m_fDuration, m_fSkewX, m_fSkewY);
}
