#pragma once

#include "MsgHandleDataMgr.h"

// Base of the feature reply handlers. A handler has no state; its RegistAllSysTemHandle
// registers one free reply function per reply id, e.g.
//
//   void CShopHandle::RegistAllSysTemHandle()
//   {
//       RegistHandle(30098, &CShopHandle::Shop_ReplyGoods);
//   }
//
// The network root calls it once at start-up, before any reply is dispatched.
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
