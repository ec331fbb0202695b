#pragma once

#include <list>

namespace engine
{
class LoadingBar;
}

// One eased health bar of the battle scene: it steps from the percent shown when a target
// was pushed to the target over the easing time (configuration float 139).
struct SLoadingBarValueChange
{
    static constexpr int IDLE = -100;
    // Used when the configured easing time is 0 or not a finite number.
    static constexpr float DEFAULT_EASE_TIME = 0.3f;

    engine::LoadingBar* m_pBar = nullptr;
    float m_fElapsed = 0.0f;
    std::list<int> m_listSpare;
    float m_fSpare = 0.0f;
    float m_fSpeed = 0.0f;
    int m_nStart = 0;
    int m_nTarget = IDLE;
    int m_nPos = 0;

    // A negative configured time is used as it stands.
    static float GetEaseTime();

    void PushValue(int nTarget) { PushValueEx(nTarget); }
    void PushValueEx(int nTarget);
    void FrameMove(float dt) { FrameMoveEx(dt); }
    void FrameMoveEx(float dt);
    float GetTimeReamin() const;
    void SetIdle();
    bool IsIdle() const { return m_nTarget == IDLE; }

private:
    int Shown() const;
};
