#pragma once

#include "game/StateBase.h"

// Client state 2: the main screen and every feature screen opened from it. At most five
// screens stay open; the screen manager releases the oldest hidden ones beyond that.
class CMainUIState final : public CStateBase
{
public:
    static const int MAX_OPEN_UI = 5;

    void Enter() override;
    void Leave() override;
    int GetLimitUINums() override { return MAX_OPEN_UI; }
};
