#pragma once

#include "Net/HandleBase.h"

// Reply functions of the common channel (30117 to 30124, 30126 to 30135, 30227 to 30231). A
// body is read whole before anything changes; a short or lying one is refused with one
// debug-log line.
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
    // 30126: i32 unread mail count.
    static bool UpdatMail(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                          void* pBody, unsigned short uLength);
};
