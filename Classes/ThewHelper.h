#pragma once

// Stamina regeneration: one point at a time up to the level's cap.
class CThewHelper
{
public:
    CThewHelper() = default;

    // Notes that the application went to the background.
    void EnterBackground();
    bool IsBackground() const { return m_bBackground; }

    // Stops the regeneration countdown.
    void ClearThewParam();
    // The per-frame step of the countdown; the player record calls it every frame.
    void OnFrameMove(float dt);

private:
    bool m_bBackground = false;
};
