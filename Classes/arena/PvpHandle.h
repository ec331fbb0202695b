/*
 * Declares the receiving side of the PvP ladder: twelve static reply functions with one shared
 * signature, next to an override of the base class's registration call. The class adds no data
 * members, so whatever a reply changes is held elsewhere. The raw body and its length travel
 * together into each reply function, while NextChallengeTime works without an instance or a
 * message body.
 */
#pragma once

#include <cstdint>

#include "Net/HandleBase.h"

// Reply functions of the PvP ladder (30207 to 30217, 30219). A body is read whole before
// anything changes; a short one is refused with one debug-log line.
class CPvpHandle : public CHandleBase
{
public:
    CPvpHandle() = default;

    // The reply functions below are static, so they convert to plain function pointers and can be
    // registered without binding this object.
    void RegistAllSysTemHandle() override;

    // pBody has no type or size of its own, so uLength is the bound for reading it, here and in
    // the reply functions below. As an unsigned short it limits a body to 65535 bytes.
    static bool ReceiveGetPvpChallengeList(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                           unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceivePvpChallenge(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                    unsigned int uWordB, void* pBody, unsigned short uLength);
    // A won and a lost fight have separate replies, just as the sender has separate requests for
    // them (250 and 251).
    static bool ReceivePvpChallengeWin(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                       unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceivePvpChallengeFail(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                        unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveGetPvpChallengeInfo(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                           unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveGetPvpRank(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                  unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveGetPvpResultList(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                        unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveAddPVPEnterNum(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                      unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveClearPVPCD(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                  unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveGetDefenceBattleQueue(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                             unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceivePvpChallengeConfirm(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                           unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceivePvpAddVipBuyTimes(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                         unsigned int uWordB, void* pBody, unsigned short uLength);

    // The next allowed challenge: the last challenge's time plus the configured cool-down, in
    // 64 bits (0 rather than before the epoch).
    static uint64_t NextChallengeTime(uint64_t uLastChallenge);
};
