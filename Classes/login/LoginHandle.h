#pragma once

#include "Net/HandleBase.h"

// Reply functions of the login (30001 to 30017, 33003, 33004).
class CLoginHandle : public CHandleBase
{
public:
    CLoginHandle() = default;
};
