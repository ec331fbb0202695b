/*
 * Supplies the movement for an action effect: CreateAction builds the move to the end point, and
 * StartAction first places the node if a start point was given.
 */
#include "UI/framework/MoveEffect.h"

#include "engine/MoveTo.h"
#include "engine/Node.h"

CMoveEffect::CMoveEffect(engine::Node* pNode, const engine::Vec2& ptStart, const engine::Vec2& ptEnd,
                         float fDuration, float fDelay, bool bFlag)
    : CActionBaseEffect(EEventType_Move, pNode, fDelay, bFlag)
    , m_ptStart(ptStart)
    , m_ptEnd(ptEnd)
    , m_fDuration(fDuration)
    , m_bHasStart(true)
{
}

// m_ptStart is not set to a meaningful point here; m_bHasStart being false keeps StartAction from
// using it.
CMoveEffect::CMoveEffect(engine::Node* pNode, const engine::Vec2& ptEnd, float fDuration, float fDelay,
                         bool bFlag)
    : CActionBaseEffect(EEventType_Move, pNode, fDelay, bFlag)
    , m_ptEnd(ptEnd)
    , m_fDuration(fDuration)
    , m_bHasStart(false)
{
}

engine::FiniteTimeAction* CMoveEffect::CreateAction()
{
    return engine::MoveTo::create(m_fDuration, m_ptEnd);
}

void CMoveEffect::StartAction()
{
    // MoveTo runs from where the node stands, so placing the node here is what makes the start
    // point count.
    if (m_bHasStart && m_pNode != nullptr)
        m_pNode->setPosition(m_ptStart);
}
