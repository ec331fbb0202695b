#pragma once

#include <string>

#include "engine/ArmatureAnimation.h"

#include "UI/framework/WaitEffect.h"

class CActionData;

namespace engine
{
class Armature;
class Bone;
}

// A card or widget move of Action.tab (event type 13): after its start delay the action
// runs. An action that cannot run (no record, no armature, no such bone or movement, a
// node of the wrong kind) ends when its start delay is over, with one log line, so the
// fight event that waits for it goes on.
class CBaseAction : public CWaitEffect
{
public:
    CBaseAction(CActionData* pData, engine::Node* pNode, float fDelay, bool bFlag);
    ~CBaseAction() override;

    void StartPlay() override;
    // Cancels the wait, stops the action and ends it (once).
    void StopPlay() override;

    // False when the action cannot be made.
    virtual bool CreateAction() { return true; }
    virtual void SingleActionEnd() { RunAction(); }
    // False when the action cannot run.
    virtual bool RunAction();
    virtual void StopAction() {}

    CActionData* GetActionData() const { return m_pActionData; }
    bool IsRunning() const { return m_bRunning; }
    bool IsStopped() const { return m_bStopped; }

protected:
    // Gives up: one log line, and the action ends.
    void FailPlay(const char* szWhy);
    void SetArmature(engine::Armature* pArmature);
    // Loads the action's bone file and makes its armature; null when the record names no file,
    // or the file or the armature is missing. pBone is the armature's bone that the record
    // names, or null.
    engine::Armature* LoadBoneArmature(engine::Bone*& pBone) const;
    // Makes the armature the action's own; its movement events go to EndPlay.
    void BindArmature(engine::Armature* pArmature);
    // A movement event of the action's armature.
    virtual void EndPlay(engine::Armature* pArmature, engine::MovementEventType eType,
                         const std::string& strMovement)
    {
        (void)pArmature;
        (void)eType;
        (void)strMovement;
    }

    CActionData* m_pActionData;
    engine::Armature* m_pArmature = nullptr;
    bool m_bRunning = false;
    bool m_bStopped = false;
};
