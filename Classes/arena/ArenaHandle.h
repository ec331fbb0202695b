/*
 * Declares the reply side of the arena and tournament messages as one handler class. The virtual
 * RegistAllSysTemHandle is the per-object entry, while thirteen static functions take one reply
 * each and share a single parameter list: an id, three words, and an untyped body with its length.
 * Being static, they have no instance to keep state in, so whatever a reply changes must be
 * reached through other objects.
 */
#pragma once

#include "Net/HandleBase.h"

// Reply functions of the arena and the tournament (30177 to 30189). A body is read whole
// before anything changes; a short or lying one is refused with one debug-log line.
class CArenaHandle : public CHandleBase
{
public:
    CArenaHandle() = default;

    // Overrides the hook of CHandleBase, so it can be called through a base pointer without
    // knowing this class.
    void RegistAllSysTemHandle() override;

    // The identical signature lets one function pointer type hold any of these handlers; changing
    // the parameters of one means changing them all. pBody carries no type, so uLength is the only
    // bound a handler has on what it may read.
    static bool ReceiveEnterArenaScene(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                       unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveGetArenaBattleCard(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                          unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveArenaBattleStart(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                        unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveArenaVictory(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                    unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveFinalInit(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                 unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveFinalTopDetailInit(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                          unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveFinalStart(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                  unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveFinalVictory(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                    unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveFinalContinue(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                     unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveFinalFail(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                 unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveArenaFail(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                 unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveGetArenaRankData(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                        unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveGetArenaRankBattleQueue(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                               unsigned int uWordB, void* pBody, unsigned short uLength);
};
