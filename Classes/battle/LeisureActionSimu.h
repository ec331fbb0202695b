#pragma once

#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine
{
class Node;
}

// Floats one monster panel 3 points up and down around its rest point.
class CLeisureActionSimu : public engine::Ref
{
public:
    static constexpr float SWING = 3.0f;
    static constexpr float FIRST_MOVE_TIME = 0.66f;
    static constexpr float MOVE_TIME = 1.32f;

    CLeisureActionSimu() = default;
    ~CLeisureActionSimu() override;

    // The node's place becomes the rest point (a running swing is stopped after that, so
    // a restart mid-swing rests where the node stands); the first rise starts after the
    // delay.
    void Run(engine::Node* pNode, float fDelay);
    void ToTheTop(int nId);
    void ToTheBottom(int nId);
    void OnMoveEnd(int nId);
    // The node goes back to the rest point at once and is forgotten.
    void Stop();
    void SetInitPos(const engine::Vec2& pt) { m_ptRest = pt; }

    const engine::Vec2& GetRestPoint() const { return m_ptRest; }
    engine::Node* GetNode() const { return m_pNode; }
    int GetEventId() const { return m_nEventId; }

private:
    void MoveTo(const engine::Vec2& ptEnd, float fTime, float fDelay, void (CLeisureActionSimu::*pNext)(int));

    engine::Vec2 m_ptRest;
    engine::Vec2 m_ptUpper;
    engine::Vec2 m_ptLower;
    engine::Node* m_pNode = nullptr;
    int m_nEventId = 0;
};
