#pragma once

#include "Net/HandleBase.h"

// Reply functions of the battle protocol (30022 to 30024, 30062 to 30068).
//
// Each checks its id and a non-empty body, then reads the whole body before it changes
// anything. A body that ends early, whose count promises more entries than its remaining
// bytes can hold, or that names what the client cannot take (a stage the stage table lacks,
// a card the player does not own, a line-up position outside 1 to 6, an odd number of card
// values) is refused with one log line and leaves every held value as it was.
class CBattleHandle : public CHandleBase
{
public:
    CBattleHandle() = default;

    void RegistAllSysTemHandle() override;

    // 30022: the fight parameters of a dungeon stage; fills the fight cache, the line-up and
    // the numbers of the fight, adds the chosen friend helper and starts the fight.
    static bool ReceiveBattleParam(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                   unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30023 and 30024: the victory's rewards and the failure's stamina.
    static bool ReceiveBattleVictory(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                     unsigned int uWordB, void* pBody, unsigned short uLength);
    // The body of a fight's result, read whole and applied: 30023 (bActivity false, with
    // two extra items and the dungeon's own counts) or 30198 (the timed activity's, which
    // opens the result's activity layout). szFunction names the reply in a refusal's line.
    static bool ApplyFightResult(const char* szFunction, void* pBody, unsigned short uLength, bool bActivity);
    static bool ReceiveBattleFailure(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                     unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30062: a chapter's star reward. Its rewards are read while the body still holds data,
    // so a reward count above what follows is not a refusal.
    static bool ReceiveGetFubenStarReward(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                          unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30063 and 30064: the gold and the rune as the server holds them.
    static bool ReceiveUpdateGold(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                  unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveUpdateRune(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                  unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30065: a sweep's result. False after applying it when the stage list is not there to
    // show it.
    static bool MopUpVictory(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                             unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30066: the paid revive in a fight.
    static bool Relive(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                       void* pBody, unsigned short uLength);
    // 30067 and 30068: an answer tool used from the bag, or bought with rune.
    static bool UseATItem(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                          void* pBody, unsigned short uLength);
    static bool DiamondAT(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                          void* pBody, unsigned short uLength);
};
