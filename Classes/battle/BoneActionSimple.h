#pragma once

#include "engine/ArmatureAnimation.h"
#include "engine/Geometry.h"

#include "battle/BaseAction.h"

// The node itself rides one bone of the action's armature, which stands at a given point
// of the node's parent and plays the row's 'Attack' movement once; with a hold time the
// last frame stays until the hold is over.
class CBoneActionSimple : public CBaseAction
{
public:
    // The node is hidden at once; its current parent is where the armature will stand.
    CBoneActionSimple(CActionData* pData, engine::Node* pNode, float fDelay, const engine::Vec2& ptPos,
                      float fHoldTime);
    ~CBoneActionSimple() override;

    bool CreateAction() override;
    bool RunAction() override;
    void StopAction() override;
    void StopPlay() override;

    void EndPlay(engine::Armature* pArmature, engine::MovementEventType eType,
                 const std::string& strMovement) override;
    void CreateActionWaitEvent();
    void OnActionWaitEventEnd(int nId);

    void SetScale(float fScale) { m_fScale = fScale; }
    const engine::Rect& GetLastRect() const { return m_rectLast; }
    engine::Armature* GetArmature() const { return m_pArmature; }

private:
    engine::Node* m_pParent;
    engine::Vec2 m_ptPos;
    float m_fHoldTime;
    int m_nHoldWaitId = 0;
    engine::Rect m_rectLast;
    float m_fScale = 1.0f;
    // The node is display 0 of the bone.
    bool m_bMounted = false;
};
