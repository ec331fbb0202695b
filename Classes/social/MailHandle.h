/*
 * Declares a handler class whose eight reply functions are static and share one parameter list, so
 * all of them fit the same plain function pointer type. Being static, they have no object to keep
 * state in, and whatever a reply changes has to live elsewhere. Registration is the one virtual
 * member and does need an instance.
 */
#pragma once

#include "Net/HandleBase.h"

// Reply functions of the mail (30157 to 30161, 30163 to 30165). A body is read whole before
// anything changes; a short or lying one is refused with one debug-log line.
class CMailHandle : public CHandleBase
{
public:
    CMailHandle() = default;

    void RegistAllSysTemHandle() override;

    // The body comes as an untyped pointer with its length beside it, so uLength is the bound for
    // every read; as an unsigned short it ends at 65535 bytes.
    static bool ReceiveSendMailSucceed(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                       unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveMailData(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveDeleteMail(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                  unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveGetMailArticle(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                      unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveSeeMail(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                               unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveMailAll(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                               unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool ReceiveGetAllMailArticle(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                         unsigned int uWordB, void* pBody, unsigned short uLength);
    static bool NoReceiveMailAll(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
                                 unsigned int uWordB, void* pBody, unsigned short uLength);
};
