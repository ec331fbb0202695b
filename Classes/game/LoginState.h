#pragma once

#include "game/StateBase.h"

// Client state 1: the login screens.
class CLoginState final : public CStateBase
{
public:
    void Enter() override;
    void Leave() override;
    int GetLimitUINums() override { return -1; }
};
