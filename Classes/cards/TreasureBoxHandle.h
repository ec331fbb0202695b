#pragma once

#include "Net/HandleBase.h"

// Reply functions of the card draws (30107 to 30112).
class CTreasureBoxHandle : public CHandleBase
{
public:
    CTreasureBoxHandle() = default;
};
