#pragma once

#include "Net/HandleBase.h"

// Reply functions of the card protocol (30072 to 30077, 30079 to 30081).
class CCardHandle : public CHandleBase
{
public:
    CCardHandle() = default;
};
