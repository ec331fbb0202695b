#pragma once

#include "Net/HandleBase.h"

// Reply function of the tutorial (30147).
class CNewbieHandle : public CHandleBase
{
public:
    CNewbieHandle() = default;

    void RegistAllSysTemHandle() override;
};
