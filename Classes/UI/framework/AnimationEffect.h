#pragma once

#include <string>

#include "UI/framework/WaitEffect.h"
#include "engine/ArmatureAnimation.h"
#include "engine/Vec2.h"

namespace engine
{
class Armature;
}

// An armature animation played once on a parent node: when its delay ends, the armature
// file is loaded through the armature load manager, the armature named after the file
// (the path's last part without its extension) is placed on the parent and plays one
// movement; the effect ends, removing the armature, when that movement completes (unless
// frames are paused) or when it is stopped. The file is unloaded when the effect is
// destroyed, and only if this effect loaded it.
class CAnimationEffect : public CWaitEffect
{
public:
    CAnimationEffect(engine::Node* pParent, const engine::Vec2& ptPos, const std::string& strFile,
                     int nMovement, float fRotation, float fDelay, bool bFlag);
    ~CAnimationEffect() override;

    void StartPlay() override;
    void StopPlay() override;
    // The armature's movement events: a completed movement ends the effect unless frames
    // are paused.
    virtual void EndPlay(engine::Armature* pArmature, engine::MovementEventType eType,
                         const std::string& strMovement);

    void SetZOrder(int nZOrder) { m_nZOrder = nZOrder; }
    // 0 counts as 1.
    void SetScale(float fScale) { m_fScale = fScale == 0.0f ? 1.0f : fScale; }
    // When set, the end of the movement no longer ends the effect: the armature stays on
    // its last frame until the effect is stopped.
    void SetPauseFrame(bool bPause) { m_bPauseFrame = bPause; }
    bool IsPauseFrame() const { return m_bPauseFrame; }
    // Fades the armature out over the time, if it is on screen.
    void OutFade(float fSeconds);
    void SetVisible(bool bVisible);
    // Places the armature (and the position it starts at, when it has not yet).
    void SetPosition(const engine::Vec2& ptPos);

    engine::Armature* GetArmature() const { return m_pArmature; }
    const std::string& GetFile() const { return m_strFile; }
    // The armature name a file path stands for.
    static std::string ArmatureNameOf(const std::string& strFile);

private:
    void Finish();
    // 30 s inside fights, 10 s elsewhere.
    static float UnloadDelay();

    engine::Vec2 m_ptPos;
    std::string m_strFile;
    int m_nMovement;
    engine::Armature* m_pArmature = nullptr;
    float m_fRotation;
    int m_nZOrder = 0;
    float m_fScale = 1.0f;
    bool m_bPauseFrame = false;
    // Whether this effect counted itself as a user of the file.
    bool m_bLoaded = false;
};
