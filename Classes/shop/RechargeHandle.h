#pragma once

#include "Net/HandleBase.h"

// Reply functions of the recharge (30167 to 30170).
class CRechargeHandle : public CHandleBase
{
public:
    CRechargeHandle() = default;

    void RegistAllSysTemHandle() override;

    // 30167: a credited purchase: rune, VIP level and exp, and the packs bought.
    static bool RechargeSuc(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                            void* pBody, unsigned short uLength);
    // 30168: the web payment's three order texts.
    static bool RechargeOrder(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                              unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30169: a store channel's order: the price, the order and the pack.
    static bool ChannelOrder(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                             unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30170: read, nothing changes.
    static bool RechargeState(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                              unsigned int uWordB, void* pBody, unsigned short uLength);
};
