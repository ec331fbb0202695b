#pragma once

#include "Net/HandleBase.h"

// Reply functions of the GM commands (30032 to 30054): the server carried out a command
// and sets the player's state directly. Each reply function refuses (false, no effect) a
// missing or empty body, another id, a body too short for its values (with one log line)
// and, where it changes the player's state, a missing player record. Values are taken as
// the server sends them.
class CGmCommandHandle : public CHandleBase
{
public:
    CGmCommandHandle() = default;

    void RegistAllSysTemHandle() override;

    // i32 card id, i32 level: a new one-star card at that level with 0 experience (a card
    // of a hero type already owned turns into its items). True also without a card record.
    static bool GmAddCard(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                          void* pBody, unsigned short uLength);
    // i32 level, i32 experience (both replies).
    static bool GmSetLevel(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                           void* pBody, unsigned short uLength);
    static bool GmSetExp(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                         void* pBody, unsigned short uLength);
    // i32 stamina; crossing the level's maximum stops or starts the regeneration countdown.
    static bool GmSetThew(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                          void* pBody, unsigned short uLength);
    // u64 gold.
    static bool GmSetMoney(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                           void* pBody, unsigned short uLength);
    // i32 rune.
    static bool GmSetRune(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                          void* pBody, unsigned short uLength);
    // Body not read: three stars for every stage of every dungeon map.
    static bool GmSceneOpen(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                            void* pBody, unsigned short uLength);
    // Body not read: every stage's entries today back to 0.
    static bool GmSceneNumReset(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                unsigned int uWordB, void* pBody, unsigned short uLength);
    // i32 stage id, i32 stars.
    static bool GmSceneStar(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                            void* pBody, unsigned short uLength);
    // i32 item id, i32 count.
    static bool GmAddItem(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                          void* pBody, unsigned short uLength);
    // i32 friend points added.
    static bool GmAddFriendPoint(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                 unsigned int uWordB, void* pBody, unsigned short uLength);
    // i32 card id: the owned card wears the equipment its record asks for, at level 0.
    static bool GmWearEquip(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                            void* pBody, unsigned short uLength);
    // i32 saved tutorial step.
    static bool GmNewbieStep(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                             unsigned int uWordB, void* pBody, unsigned short uLength);
    // Body not read: today's arena entries back to 0.
    static bool GmResetArena(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                             unsigned int uWordB, void* pBody, unsigned short uLength);
    // i32 value: its lowest byte becomes the arena state's answered flag.
    static bool GmSetArenaPoint(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                unsigned int uWordB, void* pBody, unsigned short uLength);
    // i32 activity id.
    static bool GmResetActivityGoNum(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                     unsigned int uWordB, void* pBody, unsigned short uLength);
    // Body not read: today's tournament entries back to 0.
    static bool GmResetFinal(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                             unsigned int uWordB, void* pBody, unsigned short uLength);
    // i32 rune, i32 VIP level, i32 VIP experience, i32 recharge pack id.
    static bool GmRecharge(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                           void* pBody, unsigned short uLength);
    // i32 PvP rank, then the PvP win request.
    static bool GmPvp(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                      void* pBody, unsigned short uLength);
    // i32 first, i32 end: the tutorial steps first to end - 1 completed, within the tutorial
    // table's step ids.
    static bool GmNewbieComStep(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                unsigned int uWordB, void* pBody, unsigned short uLength);
    // Body not read: the crusade restarts used back to 0.
    static bool GmResetCrusade(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                               unsigned int uWordB, void* pBody, unsigned short uLength);
    // i32 value: the PvP opponent's correct rate of question class 1.
    static bool GmAddPvpCoin(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                             unsigned int uWordB, void* pBody, unsigned short uLength);
    // i32 crusade coins (set, not added).
    static bool GmAddCrusadeMedal(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                  unsigned int uWordB, void* pBody, unsigned short uLength);
};
