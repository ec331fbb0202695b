#pragma once

#include <vector>

#include "devserver/LoopbackGameServer.h"

#include "Net/NetLogic.h"

namespace testsupport
{

// Starts the loopback server and points the network logic at it, with short waits.
inline bool ConnectLoopback(CNetLogic* pNet, CLoopbackGameServer& server)
{
    if (!server.Start())
        return false;
    pNet->SetServerAddress(CLoopbackGameServer::GetAddress(), server.GetPort());
    pNet->SetConnectWaits(300, 100);
    pNet->SetPollInterval(1);
    pNet->Init();
    return true;
}

// The bodies of one request id once the server holds at least nFrames frames (or after
// three seconds).
inline std::vector<CLoopbackGameServer::Bytes> FrameBodies(const CLoopbackGameServer& server, size_t nFrames,
                                                           unsigned nMsgId)
{
    server.WaitForFrames(nFrames, 3000);
    std::vector<CLoopbackGameServer::Bytes> vecBodies;
    for (const CLoopbackGameServer::SFrame& frame : server.GetFrames())
        if (frame.nMsgId == nMsgId)
            vecBodies.push_back(frame.body);
    return vecBodies;
}

} // namespace testsupport
