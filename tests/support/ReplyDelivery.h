#pragma once

#include <vector>

#include "Support/MsgHandleDataMgr.h"

namespace testsupport
{

// Hands a reply body straight to a handler's reply function, as the network root does once a
// frame has come in (an empty body arrives as no bytes).
inline bool DeliverReply(HandleFun pReply, unsigned short uId, std::vector<unsigned char> body)
{
    return pReply(uId, 0, 0, 0, body.empty() ? nullptr : body.data(),
                  static_cast<unsigned short>(body.size()));
}

} // namespace testsupport
