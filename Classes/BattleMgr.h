#pragma once

#include "BaseMgr.h"

// The fight flow: start, rounds, attack events, victory, failure and forced exit.
class CBattleMgr : public CBaseMgr
{
public:
    CBattleMgr() = default;
};
