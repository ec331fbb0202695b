#pragma once

// One client state: what entering it builds, what leaving it frees, and how many screens
// may be open at once while it is current. States hold no data. The destructor is not
// virtual, so a state is deleted only through its own class (the state machine does that).
class CStateBase
{
public:
    virtual void Enter() = 0;
    virtual void Leave() = 0;
    // The open-screen limit; -1 means no limit.
    virtual int GetLimitUINums() = 0;

protected:
    CStateBase() = default;
    ~CStateBase() = default;
};
