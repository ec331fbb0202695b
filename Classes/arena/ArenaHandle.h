#pragma once

#include "Net/HandleBase.h"

// Reply functions of the arena and the tournament (30177 to 30189).
class CArenaHandle : public CHandleBase
{
public:
    CArenaHandle() = default;
};
