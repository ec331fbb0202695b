#pragma once

#include "game/StateBase.h"

// Client state 4: the tutorial's scripted fight. Like a fight, with only the answer screen
// and the battle scene, and leaving it also hides the tutorial's own screens.
class CPlotFightState final : public CStateBase
{
public:
    void Enter() override;
    void Leave() override;
    int GetLimitUINums() override { return -1; }
};
