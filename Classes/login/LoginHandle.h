#pragma once

#include "Net/HandleBase.h"

// Reply functions of the login (30001 to 30017, 33003, 33004): the status replies, and the
// series that fills the player record after a login (30002 for a new role; 30011, 30009,
// 30010, 30012, 30013 and 30014 for a returning player, closed by 30015).
//
// Each checks its id and a non-empty body (30001 and 30015 act on any body), then reads and
// checks the whole body before it changes anything: a body that ends early, a count above
// its fixed array (200 values, 300 for stages, 32 for a chapter's tiers) or above the values
// the array carried, an odd line-up count, or any count the rest of the body cannot hold
// refuses the whole reply with one log line, and nothing changes. 30011 and 30002 clear the
// player record (ResetMem) only after their body passed.
class CLoginHandle : public CHandleBase
{
public:
    CLoginHandle() = default;

    void RegistAllSysTemHandle() override;

    static bool Login_Reply(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                            void* pBody, unsigned short uLength);
    static bool Login_ReplyOver(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool CreateName(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                           void* pBody, unsigned short uLength);
    static bool Login_Version_Low(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                  unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool FilterName(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                           void* pBody, unsigned short uLength);
    static bool Login_AccountError(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                   unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool Login_QueueInfo(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool S2C_BackToLogin(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool W2C_BackToLogin(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool Login_AccountID(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool Login_WorldLoginSync(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                     unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool W2C_GiftExchangeError(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                      unsigned int uWordB, void* pBody, unsigned short uLength);

    static bool LoginFirst_Reply(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                 unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool Login_ReplyPlayer(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                  unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool Login_ReplyCard(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool Login_ReplyItem(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool Login_ReplyFuben(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                 unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool Login_ReplyTask(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool Login_ReplyPay(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                               unsigned int uWordB, void* pBody, unsigned short uLength);

    // Reasons 1 and 2 ask the player to confirm first (text 171); any other returns at once.
    static void _BackToLogin(int nReason);

private:
    // 30006 and 33003: the reason, then _BackToLogin.
    static bool BackToLoginReply(const char* szFunction, unsigned short uId, unsigned short uOwn, void* pBody,
                                 unsigned short uLength);
};
