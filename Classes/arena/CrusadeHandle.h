#pragma once

#include "Net/HandleBase.h"

// Reply functions of the crusade (30237 to 30244).
class CCrusadeHandle : public CHandleBase
{
public:
    CCrusadeHandle() = default;
};
