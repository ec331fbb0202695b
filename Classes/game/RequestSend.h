#pragma once

#include "Net/NetLogic.h"
#include "core/TimeLog.h"

struct _SDynamicNetPackage;

// The preamble every request sender shares. A request to the game server follows the link
// message, which opens a fresh connection for it; its body is built in the shared send buffer
// after that, because the link message is built there too:
//
//   CNetLogic* pNet = CRequestSend::BeginRequest(true);
//   if (pNet == nullptr)
//       return false;
//   _SDynamicNetPackage pack;
//   pack << nShopId;
//   return CRequestSend::SendPack(pNet, 104, pack, false, true);
class CRequestSend
{
public:
    // The network logic after the game server's link message of the connect type; null, and
    // nothing sent, without the network or, when bNeedPlayer, without the player record.
    static CNetLogic* BeginRequest(bool bNeedPlayer, EConnectType eLink = EConnectType_New);
    // The same with the world server's link message.
    static CNetLogic* BeginWorldRequest(bool bNeedPlayer);
    // Starts the request's timing, when the timing log exists.
    static void StartTime(ETimeLogType eType, const char* szFile, const char* szFunction, int nLine);
    // Queues the body built in the shared send buffer, on the connection the link opened.
    static bool SendPack(CNetLogic* pNet, unsigned short uMsgId, const _SDynamicNetPackage& pack, bool bKeep,
                         bool bShowWait);
};
