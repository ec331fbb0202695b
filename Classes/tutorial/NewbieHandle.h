#pragma once

#include "Net/HandleBase.h"

// Reply function of the tutorial (30147).
class CNewbieHandle : public CHandleBase
{
public:
    CNewbieHandle() = default;

    void RegistAllSysTemHandle() override;

    // The server's acknowledgement of a saved step: accepted with a body, nothing changes.
    static bool NewbieStep(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                           void* pBody, unsigned short uLength);
};
