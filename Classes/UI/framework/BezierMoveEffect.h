#pragma once

#include "UI/framework/ActionBaseEffect.h"
#include "engine/Vec2.h"

class CBezierData;

// Moves the node along an accelerating bezier curve to an end point. The two control
// points lie along the path at the distances of a bezier row and are pushed to one side
// of it, the side and the offsets drawn at random from the row's ranges. Without a start
// point the curve is worked out from (0, 0). The receiver's callback, when given, is an
// end callback.
class CBezierMoveEffect : public CActionBaseEffect
{
public:
    template <class T>
    CBezierMoveEffect(engine::Node* pNode, const engine::Vec2& ptStart, const engine::Vec2& ptEnd,
                      float fDuration, int nBezierId, T* pReceiver, void (T::*pCallBack)(int), float fDelay,
                      bool bFlag)
        : CBezierMoveEffect(pNode, ptStart, ptEnd, fDuration, nBezierId, fDelay, bFlag)
    {
        RegisterCallBack(pReceiver, pCallBack);
    }
    template <class T>
    CBezierMoveEffect(engine::Node* pNode, const engine::Vec2& ptEnd, float fDuration, int nBezierId,
                      T* pReceiver, void (T::*pCallBack)(int), float fDelay, bool bFlag)
        : CBezierMoveEffect(pNode, ptEnd, fDuration, nBezierId, fDelay, bFlag)
    {
        RegisterCallBack(pReceiver, pCallBack);
    }
    // The same without an end receiver.
    CBezierMoveEffect(engine::Node* pNode, const engine::Vec2& ptStart, const engine::Vec2& ptEnd,
                      float fDuration, int nBezierId, float fDelay, bool bFlag);
    CBezierMoveEffect(engine::Node* pNode, const engine::Vec2& ptEnd, float fDuration, int nBezierId,
                      float fDelay, bool bFlag);

    engine::FiniteTimeAction* CreateAction() override;
    void StartAction() override;

    // The row of the bezier table; null when missing.
    static const CBezierData* GetBezierData(int nId);

    // The control points of the last curve made (for tests and tools).
    const engine::Vec2& GetControlPoint1() const { return m_ptControl1; }
    const engine::Vec2& GetControlPoint2() const { return m_ptControl2; }

private:
    engine::Vec2 m_ptStart;
    engine::Vec2 m_ptEnd;
    float m_fDuration;
    int m_nBezierId;
    bool m_bHasStart;
    engine::Vec2 m_ptControl1;
    engine::Vec2 m_ptControl2;
};
