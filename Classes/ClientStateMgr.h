#pragma once

// 1 login, 2 main screen, 3 fight, 4 plot fight; 0 before any state was entered.
enum EClientState
{
    EClientState_None = 0,
    EClientState_Login = 1,
    EClientState_Main = 2,
    EClientState_Fight = 3,
    EClientState_PlotFight = 4,
};

// The client state machine.
class CClientStateMgr
{
public:
    CClientStateMgr() = default;

    void EnterState(EClientState eState);
    EClientState GetCurState() const { return m_eCurState; }

private:
    EClientState m_eCurState = EClientState_None;
};
