#pragma once

#include <cstdint>

// Stamina regeneration: one point every 300 s up to the level's cap, with the countdown the
// main bar shows, caught up in one step after the app comes back from the background.
class CThewHelper
{
public:
    // Seconds from one stamina point to the next.
    static constexpr float RESTORE_SECONDS = 300.0f;

    CThewHelper() = default;

    // The app goes to the background: the countdown stops and its remainder is kept (a second
    // entry without a return keeps the first remainder); full stamina forgets everything.
    void EnterBackground();
    void EnterBackgroundAt(int64_t nNowSeconds);
    // Back on the main thread: the time away is caught up in one step, as points and the
    // next countdown. Nothing is granted when no countdown ran at the background entry.
    void EnterForeground();
    void EnterForegroundAt(int64_t nNowSeconds);
    bool IsBackground() const { return m_bInBackground != 0; }

    // Stops the countdown and forgets the background entry; the background flag stays.
    void ClearThewParam();
    void ClearBackGroudParam();
    // For seconds above 0: a countdown of that length to the next point, announced with
    // "Main_ThewAllRefresh" and the whole seconds; nothing otherwise.
    void BeginThewRestore(float fSeconds);
    // The per-frame step of the countdown; the player record calls it every frame. Full
    // stamina stops it; at its end one point is added and the next countdown starts, or
    // "Main_ThewEnough" is posted when the cap is reached.
    void OnFrameMove(float dt);
    // What every reply that carries the stamina and the seconds to the next point does:
    // stores the stamina, then "Main_ThewEnough" at the ceiling, else a new countdown.
    void ApplyServerThew(int nThew, int nSeconds);

    // Whether the stamina (player number 2) is at least the maximum of the level's row;
    // true without the player record or the row.
    bool iSCheckCurThew() const;
    // Whole seconds to the next point while a countdown runs, else 0.
    int GetSurplusTime() const;
    // Whether the stamina reaches the ceiling of configuration int 163 that the server
    // updates, gifts and purchases compare with; false without the player record.
    bool CheckCurThew() const;
    bool IsRestoring() const { return m_bRestoring != 0; }
    float GetRestoreTime() const { return m_fRestoreTime; }
    int64_t GetBackgroundTime() const { return m_nBackgroundTime; }

private:
    // Wall-clock seconds at the background entry; 0 when not in the background.
    int64_t m_nBackgroundTime = 0;
    // Whole seconds left to the next point at that moment.
    int m_nSurplusAtBackground = 0;
    int m_nShowSeconds = 0;
    float m_fSecondTimer = 0.0f;
    float m_fElapsed = 0.0f;
    float m_fRestoreTime = 0.0f;
    unsigned char m_bRestoring = 0;
    unsigned char m_bInBackground = 0;
    // A countdown ran when the app went to the background: only then is time away owed.
    unsigned char m_bRestoringAtBackground = 0;
};
