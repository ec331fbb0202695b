#pragma once

#include "Net/HandleBase.h"

// Reply functions of the activities (30197 to 30200).
class CActivityHandle : public CHandleBase
{
public:
    CActivityHandle() = default;
};
