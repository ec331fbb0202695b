#pragma once

#include "Net/HandleBase.h"

// Reply functions of the monthly sign-in (30137 to 30140).
class CSignInHandle : public CHandleBase
{
public:
    CSignInHandle() = default;
};
