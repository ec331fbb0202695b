#pragma once

#include "Support/MsgHandleDataMgr.h"

// Base of the feature reply handlers. A handler has no state; its RegistAllSysTemHandle
// registers one free reply function per reply id, e.g.
//
//   void CShopHandle::RegistAllSysTemHandle()
//   {
//       RegistHandle(30098, &CShopHandle::Shop_ReplyGoods);
//   }
//
// The network root calls it once at start-up, before any reply is dispatched. A reply
// function checks its input first and reads the body with the codec in place:
//
//   bool CShopHandle::Shop_ReplyGoods(unsigned short uId, unsigned int uWord0, unsigned int uWordA,
//                                     unsigned int uWordB, void* pBody, unsigned short uLength)
//   {
//       if (pBody == nullptr || uLength == 0 || uId != 30098)
//           return false;
//       _SDynamicNetPackage pack(pBody, uLength);
//       const int nShopId = pack.Pop<int>();
//       ...
//       if (!pack.IsOk())
//           return false;   // after one log line; nothing was changed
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

protected:
    // Registers a reply function in the network root's table. False when there is no
    // network root, or the table refuses (an id outside 30001..35000 or one already taken:
    // the first registration stays).
    static bool RegistHandle(unsigned short uId, HandleFun pFun);
};
