/*
 * Declares the receiving side of the crusade, one static function for each of its eight replies.
 * They share one signature, so each can be stored as a plain function pointer against its message
 * id, and the override of the base class is the place for entering them. Being static, the
 * functions get no handler object and must reach whatever they change through global access.
 */
#pragma once

#include "Net/HandleBase.h"

// Reply functions of the crusade (30237 to 30244). A body is read whole before anything
// changes; a short or lying one is refused with one debug-log line.
class CCrusadeHandle : public CHandleBase
{
public:
    CCrusadeHandle() = default;

    void RegistAllSysTemHandle() override;

    // The signature is common to the whole group: a parameter added to one function would stop it
    // from being registered like the others. pBody is raw bytes and uLength their number, so no
    // read may go past uLength.
    static bool ReceiveCrusadeInit(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                   unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveCrusadeCheckPointView(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                             unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveCrusadeCheckPointChallenge(unsigned short uId, unsigned int uWord0,
                                                  unsigned int uWordA, unsigned int uWordB, void* pBody,
                                                  unsigned short uLength);
    static bool ReceiveCrusadeChallengeConfirm(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                               unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveCrusadeChallengeWin(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                           unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveCrusadeChallengeFail(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                            unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveCrusadeGetCheckPointReward(unsigned short uId, unsigned int uWord0,
                                                  unsigned int uWordA, unsigned int uWordB, void* pBody,
                                                  unsigned short uLength);
    static bool ReceiveCrusadeRestart(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                      unsigned int uWordB, void* pBody, unsigned short uLength);
};
