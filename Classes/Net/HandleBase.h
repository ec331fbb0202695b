#pragma once

#include <string>
#include <vector>

#include "Support/DynamicNetPackage.h"
#include "Support/MsgHandleDataMgr.h"

// Base of the feature reply handlers. A handler has no state; its RegistAllSysTemHandle
// registers one free reply function per reply id, e.g.
//
//   void CShopHandle::RegistAllSysTemHandle()
//   {
//       RegistHandle(30098, &CShopHandle::Shop_ReplyGoods);
//   }
//
// The handler registry hands each handler the reply-function table and then calls it, once at
// start-up, before any reply is dispatched. A handler declares there, too, the ids of its
// replies after which the wait panels stay (DeclarePushReply). A reply
// function checks its input first and reads the body with the codec in place; its lines and
// timings go through the file's one SReplyLog (core/ReplyLog.h):
//
//   const SReplyLog REPLY_LOG = {"CShopHandle", __FILE__};
//
//   bool CShopHandle::Shop_ReplyGoods(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
//                                     unsigned int uWordB, void* pBody, unsigned short uLength)
//   {
//       if (!IsReplyBody(uId, 30098, pBody, uLength))
//           return false;
//       REPLY_LOG.EndTime(ETimeLogType_ShopBuyGood, __func__, __LINE__);
//       _SDynamicNetPackage pack(pBody, uLength);
//       const int nShopId = pack.Pop<int>();
//       ...
//       if (!pack.IsOk())
//           return REPLY_LOG.RefuseShort(__func__, pack); // one line; nothing was changed
//       ... apply ...
//       return true;
//   }
//
// Whatever it returns, the registry then posts "Msg_CallBack" and hides the wait panels.
class CHandleBase
{
public:
    CHandleBase() = default;
    virtual ~CHandleBase() = default;

    virtual void RegistAllSysTemHandle() {}

    // The table that RegistHandle fills; not owned.
    void SetHandleTable(CMsgHandleDataMgr* pTable) { m_pTable = pTable; }
    CMsgHandleDataMgr* GetHandleTable() const { return m_pTable; }

    // The reply is the function's own and carries a body.
    static bool IsReplyBody(unsigned short uId, unsigned short uOwnId, const void* pBody,
                            unsigned short uLength)
    {
        return uId == uOwnId && pBody != nullptr && uLength != 0;
    }
    // Pops a list count that the rest of the body can hold with records of at least
    // uRecordBytes each; false for a short body or a count that lies.
    static bool PopListCount(_SDynamicNetPackage& pack, unsigned short uRecordBytes, int& nCount)
    {
        nCount = pack.Pop<int>();
        return pack.IsOk() && nCount >= 0 && nCount <= pack.GetRemain() / uRecordBytes;
    }
    static constexpr unsigned short TEXT_BUFFER_BYTES = 1024;
    // Pops a counted text into a buffer of uSize bytes (1,024 unless the reply's field is
    // smaller); a longer one marks the body bad.
    static std::string PopText(_SDynamicNetPackage& pack, unsigned short uSize = TEXT_BUFFER_BYTES)
    {
        std::vector<char> vText(static_cast<size_t>(uSize) + 1, 0);
        pack.PopDynamic<char>(vText.data(), uSize);
        return vText.data();
    }

    // Why a body was refused when it ended inside a value: "the <length>-byte body ends early".
    static std::string ShortBodyText(const _SDynamicNetPackage& pack);
    // Why a body was refused when a count in it promised more than it holds: "a count exceeds
    // the <length>-byte body".
    static std::string LongCountText(const _SDynamicNetPackage& pack);
    // One line in the running debug log; nothing while no log runs.
    static void DebugLog(const std::string& strText);

protected:
    // Registers a reply function in the table handed over. False when there is none, or the
    // table refuses (an id outside its range or one already taken: the first registration
    // stays).
    bool RegistHandle(unsigned short uId, HandleFun pFun);
    // Marks one of this handler's reply ids as a push: the panels stay after it. False
    // without a table or outside its range.
    bool DeclarePushReply(unsigned short uId);

private:
    CMsgHandleDataMgr* m_pTable = nullptr;
};
