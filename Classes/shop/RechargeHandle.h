#pragma once

#include "Net/HandleBase.h"

// Reply functions of the recharge (30167 to 30170).
class CRechargeHandle : public CHandleBase
{
public:
    CRechargeHandle() = default;

    void RegistAllSysTemHandle() override;
};
