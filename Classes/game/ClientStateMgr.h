#pragma once

class CStateBase;
class CLoginState;
class CMainUIState;
class CFightState;
class CPlotFightState;

// 1 login, 2 main screen, 3 fight, 4 plot fight; 0 before any state was entered.
enum EClientState : int
{
    EClientState_None = 0,
    EClientState_Login = 1,
    EClientState_Main = 2,
    EClientState_Fight = 3,
    EClientState_PlotFight = 4,
};

// The client state machine. Any state may be entered from any other; entering a state
// leaves the current one first. A member of the game-logic root.
class CClientStateMgr
{
public:
    CClientStateMgr();
    ~CClientStateMgr();
    CClientStateMgr(const CClientStateMgr&) = delete;
    CClientStateMgr& operator=(const CClientStateMgr&) = delete;

    // The state object of 1 to 4; null for any other value.
    CStateBase* GetState(EClientState eState) const;
    // Entering the current state again is refused with a log line. An unknown value leaves
    // the current state, enters nothing and is stored as it is.
    void EnterState(EClientState eState);

    EClientState GetCurState() const { return m_eCurState; }
    // The current state's open-screen limit; -1 for none.
    int GetCurStateMaxUI() const;
    bool IsFightState() const;
    bool IsPlotFightState() const;

    // The time scale the scheduler runs at inside fights (configuration float 18) or outside
    // them (17). A value that is missing, not finite or not above 0 would freeze or break
    // every timer and action, so it is taken as 1, with one warning line per row. Whatever
    // is timed against the scheduler in a fight divides by this same value.
    float GetTimeScale(bool bFight);
    static bool IsUsableTimeScale(float fScale);

private:
    CLoginState* m_pLoginState;
    CMainUIState* m_pMainUIState;
    CFightState* m_pFightState;
    CPlotFightState* m_pPlotFightState;

    CStateBase* m_pCurState = nullptr;
    EClientState m_eCurState = EClientState_None;

    bool m_bNormalScaleWarned = false;
    bool m_bFightScaleWarned = false;
};
