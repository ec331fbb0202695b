#pragma once

#include "game/StateBase.h"

// Client state 3: a fight. Entering it builds the fight's screens, loads its resources and
// switches the scheduler to the fight's time scale; leaving it undoes all of that.
class CFightState final : public CStateBase
{
public:
    void Enter() override;
    void Leave() override;
    int GetLimitUINums() override { return -1; }

    // The parts the scripted fight shares, before and after the screens of each.
    static void BeginEnter();
    static void EndEnter();
    static void BeginLeave();
    static void EndLeave();
};
