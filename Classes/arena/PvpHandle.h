#pragma once

#include "Net/HandleBase.h"

// Reply functions of the PvP ladder (30207 to 30217, 30219).
class CPvpHandle : public CHandleBase
{
public:
    CPvpHandle() = default;
};
