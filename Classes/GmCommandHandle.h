#pragma once

#include "HandleBase.h"

// Reply functions of the GM commands (30032 to 30054).
class CGmCommandHandle : public CHandleBase
{
public:
    CGmCommandHandle() = default;
};
