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
    // For seconds above 0: a countdown of that length to the next point, announced with
    // "Main_ThewAllRefresh" and the whole seconds; nothing otherwise.
    void BeginThewRestore(float fSeconds);
    // The per-frame step of the countdown; the player record calls it every frame.
    void OnFrameMove(float dt);

    // Whether the stamina (player number 2) reaches the ceiling of configuration int 163;
    // false without the player record.
    bool CheckCurThew() const;
    bool IsRestoring() const { return m_bRestoring; }
    float GetRestoreTime() const { return m_fRestoreTime; }

private:
    float m_fRestoreTime = 0.0f;
    bool m_bRestoring = false;
    bool m_bBackground = false;
};
