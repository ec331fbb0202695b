#pragma once

#include "Net/HandleBase.h"

// Reply functions of the shops (30098 to 30101).
class CShopHandle : public CHandleBase
{
public:
    CShopHandle() = default;
};
