#pragma once

#include "UI/framework/ActionBaseEffect.h"
#include "engine/Vec2.h"

// Moves the node to an end point (in its parent's space) over a duration, from a given
// start point or from wherever the node is when the delay ends. The receiver's callback,
// when given, is an end callback: it is called with the effect id when the move ends or is
// stopped.
class CMoveEffect : public CActionBaseEffect
{
public:
    template <class T>
    CMoveEffect(engine::Node* pNode, const engine::Vec2& ptStart, const engine::Vec2& ptEnd, float fDuration,
                T* pReceiver, void (T::*pCallBack)(int), float fDelay, bool bFlag)
        : CMoveEffect(pNode, ptStart, ptEnd, fDuration, fDelay, bFlag)
    {
        RegisterCallBack(pReceiver, pCallBack);
    }
    template <class T>
    CMoveEffect(engine::Node* pNode, const engine::Vec2& ptEnd, float fDuration, T* pReceiver,
                void (T::*pCallBack)(int), float fDelay, bool bFlag)
        : CMoveEffect(pNode, ptEnd, fDuration, fDelay, bFlag)
    {
        RegisterCallBack(pReceiver, pCallBack);
    }
    // The same without an end receiver.
    CMoveEffect(engine::Node* pNode, const engine::Vec2& ptStart, const engine::Vec2& ptEnd, float fDuration,
                float fDelay, bool bFlag);
    CMoveEffect(engine::Node* pNode, const engine::Vec2& ptEnd, float fDuration, float fDelay, bool bFlag);

    engine::FiniteTimeAction* CreateAction() override;
    void StartAction() override;

    bool HasStartPoint() const { return m_bHasStart; }
    const engine::Vec2& GetStartPoint() const { return m_ptStart; }
    const engine::Vec2& GetEndPoint() const { return m_ptEnd; }
    float GetDuration() const { return m_fDuration; }

private:
    engine::Vec2 m_ptStart;
    engine::Vec2 m_ptEnd;
    float m_fDuration;
    bool m_bHasStart;
};
