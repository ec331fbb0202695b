#pragma once

#include "engine/ArmatureAnimation.h"

#include "battle/BaseAction.h"

namespace engine
{
class Widget;
}

// A copy of a widget rides one bone of the action's armature, added to a parent widget,
// while the widget itself is hidden; the movement plays once ('Attack' for the acting
// side, 'Defense' for the receiving side) and the copy follows the widget meanwhile.
class CBoneAction : public CBaseAction
{
public:
    CBoneAction(CActionData* pData, bool bAttack, engine::Node* pNode, engine::Widget* pParent, float fDelay,
                bool bFlag, int nCardPos);
    ~CBoneAction() override;

    bool CreateAction() override;
    bool RunAction() override;
    void StopAction() override;

    void EndPlay(engine::Armature* pArmature, engine::MovementEventType eType,
                 const std::string& strMovement) override;
    void OnFollowWaitEnd(int nId);

    bool IsAttack() const { return m_bAttack; }
    int GetCardPos() const { return m_nCardPos; }
    engine::Widget* GetCopy() const { return m_pCopy; }
    engine::Armature* GetArmature() const { return m_pArmature; }

private:
    void StartFollowWait();
    const std::string& GetMovement() const;

    engine::Widget* m_pCopy = nullptr;
    engine::Widget* m_pParentWidget;
    int m_nFollowWaitId = 0;
    bool m_bAttack;
    int m_nCardPos;
};
