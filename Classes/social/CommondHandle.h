#pragma once

#include <vector>

#include "Net/HandleBase.h"

struct _SDynamicNetPackage;

// Reply functions of the common channel (30117 to 30124, 30126 to 30135, 30227 to 30231).
// Each checks its id and a non-empty body first and does nothing otherwise.
class CCommondHandle : public CHandleBase
{
public:
    CCommondHandle() = default;

    void RegistAllSysTemHandle() override;

    // 30119: i32 n, then n notices {i32 prompt id, i32 k, k parameters of a signed byte kind
    // and its value: 3 an i32, 5 an f32, 7 a text; other kinds have none}. Queues each for
    // the notice bar, then posts "Notice_Msg" once.
    static bool HandleNotice(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                             unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30117: i32 rune, i32 stamina, i32 stamina purchases today.
    static bool BuyThewSucceed(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                               unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30122: the task counters and completion records, then the task screen opens. A list
    // longer than the body is refused whole.
    static bool GetTaskData(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                            void* pBody, unsigned short uLength);
    // 30124, a server push: the same lists, each entry applied only while whole entries remain.
    static bool UpdateTaskCountVal(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                   unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30123: a task reward claim's result and, on success, its reward entries; the reward
    // dialog shows what was applied (nothing for a refused claim).
    static bool GetTaskReward(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                              unsigned int uWordB, void* pBody, unsigned short uLength);
    // The part of 30123 after the task id and a result of 0: the completion record, then
    // every reward entry while bytes remain; the (kind, id, amount) triples in receipt order.
    static std::vector<int> ApplyTaskRewards(int nTaskId, _SDynamicNetPackage& pack);
    // The exp a rise from the old to the new level and exp adds: the exp to the next level of
    // every level passed, less the old exp, plus the new; held at the int range. The walk
    // stops at the level table's last row.
    static int CountExpGained(int nOldLevel, int nOldExp, int nNewLevel, int nNewExp);
    // 30134: i32 gold (sign-extended into the 64-bit gold), i32 rune, i32 purchases today,
    // i32 gold gained, i32 rune spent, i32 multiplier; then the gold purchase screen shows.
    static bool BuyGoldSucceed(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                               unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30118 and 30135: a refused stamina or gold purchase; only ends the purchase timing.
    static bool BuyThewFailure(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                               unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool BuyGoldFailure(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                               unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30120: the line-up was saved; the screen that opened the line-up editor reopens.
    static bool SetBattleQueueSucceed(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                      unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30121: i32 server-error id, shown in the message box when the error table has it.
    static bool SetErrorReceipt(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30126 and 30127: the unread mail count and the pending friend applications, with the
    // home panel's red dots.
    static bool UpdatMail(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                          void* pBody, unsigned short uLength);
    static bool UpdateFriend(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                             unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30128: registered only so that the reply counts as handled.
    static bool UpdateParam(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                            void* pBody, unsigned short uLength);
    // 30130: the dungeon star ranking, read and shown by the ranking screen, which is made on
    // the first reply.
    static bool SendGetFubenStarRankData(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                         unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30131: the three server switches, kept as sent.
    static bool UpdatOpenClose(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                               unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30133: i32 novice questions answered, into player number slot 42.
    static bool UpdateNoviceQuestionSucceed(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                            unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30132: i32 rune, i32 dungeon resets today; the current stage's entries back to 0.
    static bool FubenResetTimesSucceed(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                       unsigned int uWordB, void* pBody, unsigned short uLength);

    // 30129, a plain notice: the text, queued as a notice of prompt record 8 when the prompt
    // table has it, then "Notice_Msg".
    static bool SendNotice(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                           void* pBody, unsigned short uLength);
    // 30227, a chat line: i32 talk type, u64 send time, the text, the sender and the partner.
    // World and private lines are stored; the chat screen's list is refreshed.
    static bool ReceiveChat(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                            void* pBody, unsigned short uLength);
    // 30228, a page starts: i32 talk type, i32 page; the stored lines are dropped.
    static bool ReceiveChatMessageOnePage(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                          unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30229, a switch answer: i32 talk type, i32 kind.
    static bool ReceiveWorldSwitch(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                   unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30230, the touched player: i32 level, the name; the player menu shows them.
    static bool ReceiveChatSelectName(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                      unsigned int uWordB, void* pBody, unsigned short uLength);
    // 30231, a refusal: i32 unused, i32 code; code 8 shows the prompt panel.
    static bool ReceiveChatFeedback(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                    unsigned int uWordB, void* pBody, unsigned short uLength);
};
