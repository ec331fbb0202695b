#pragma once

#include "Net/HandleBase.h"

// Reply functions of the common channel (30117 to 30124, 30126 to 30135, 30227 to 30231).
class CCommondHandle : public CHandleBase
{
public:
    CCommondHandle() = default;

    void RegistAllSysTemHandle() override;
};
