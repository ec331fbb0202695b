#pragma once

#include <string>

struct _SDynamicNetPackage;
enum ETimeLogType : int;

// The names one reply handler's lines and timings carry; each handler's file keeps one:
//
//   const SReplyLog REPLY_LOG = {"CShopHandle", __FILE__};
struct SReplyLog
{
    const char* szName;   // opens its lines: "CPvpHandle" or, for error lines, "Shop"
    const char* szSource; // the source name of its timings

    // "<name>::<function>: body refused, <why>" in the debug log, never the body itself;
    // false.
    bool Refuse(const char* szFunction, const std::string& strWhy) const;
    // The same for a body that ended inside a value (CHandleBase::ShortBodyText).
    bool RefuseShort(const char* szFunction, const _SDynamicNetPackage& pack) const;
    // "<name> reply <id> refused: <why>" in the error log; false.
    bool RefuseReply(unsigned short uId, const std::string& strWhy) const;
    // The same with "<why> (<value>)".
    bool RefuseReply(unsigned short uId, const char* szWhy, long long nValue) const;
    // The same with "<why> (body of <length> bytes)".
    bool RefuseBody(unsigned short uId, const char* szWhy, unsigned short uLength) const;
    // The reply is applied: its request's round trip ends here, on the root's time log if
    // there is one.
    void EndTime(ETimeLogType eSlot, const char* szFunction, int nLine) const;
};
