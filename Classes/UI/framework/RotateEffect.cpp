/*
 * Keeps the angles and duration until CreateAction builds the rotation from them; the delay and
 * flag go to the base class.
 */
#include "UI/framework/RotateEffect.h"

#include "engine/RotateTo.h"

CRotateEffect::CRotateEffect(engine::Node* pNode, float fAngleX, float fAngleY, float fDuration, float fDelay,
                             bool bFlag)
    : CActionBaseEffect(EEventType_Rotate, pNode, fDelay, bFlag)
    , m_fAngleX(fAngleX)
    , m_fAngleY(fAngleY)
    , m_fDuration(fDuration)
{
}

engine::FiniteTimeAction* CRotateEffect::CreateAction()
{
    // The angle is a target, not a step added to the current rotation.
    return engine::RotateTo::create(m_fDuration, m_fAngleX);
}
