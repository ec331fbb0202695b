#pragma once

// Stamina regeneration: one point at a time up to the level's cap.
class CThewHelper
{
public:
    // Seconds from one stamina point to the next.
    static constexpr float RESTORE_SECONDS = 300.0f;

    CThewHelper() = default;

    // Notes that the application went to the background.
    void EnterBackground();
    bool IsBackground() const { return m_bBackground; }

    // Stops the regeneration countdown.
    void ClearThewParam();
    // For seconds above 0: a countdown of that length to the next point, announced with
    // "Main_ThewAllRefresh" and the whole seconds; nothing otherwise.
    void BeginThewRestore(float fSeconds);
    // The per-frame step of the countdown; the player record calls it every frame. Full
    // stamina stops it; at its end one point is added and the next countdown starts, or
    // "Main_ThewEnough" is posted when the cap is reached.
    void OnFrameMove(float dt);

    // Whether the stamina (player number 2) is at least the maximum of the level's row;
    // true without the player record or the row.
    bool iSCheckCurThew() const;
    // Whole seconds to the next point while a countdown runs, else 0.
    int GetSurplusTime() const;
    // Whether the stamina reaches the ceiling of configuration int 163 that the fight
    // results compare with; false without the player record.
    bool CheckCurThew() const;
    bool IsRestoring() const { return m_bRestoring; }
    float GetRestoreTime() const { return m_fRestoreTime; }

private:
    float m_fRestoreTime = 0.0f;
    float m_fElapsed = 0.0f;
    float m_fSecondTimer = 0.0f;
    int m_nShowSeconds = 0;
    bool m_bRestoring = false;
    bool m_bBackground = false;
};
