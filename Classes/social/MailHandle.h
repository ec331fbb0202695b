#pragma once

#include "Net/HandleBase.h"

// Reply functions of the mail (30157 to 30161, 30163 to 30165).
class CMailHandle : public CHandleBase
{
public:
    CMailHandle() = default;
};
