#pragma once

#include "HandleBase.h"

// Reply functions of the battle protocol (30022 to 30024, 30062 to 30068).
class CBattleHandle : public CHandleBase
{
public:
    CBattleHandle() = default;
};
