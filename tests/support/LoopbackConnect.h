#pragma once

#include <functional>
#include <vector>

#include <gtest/gtest.h>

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

// A request a sender must write: what it is, the send, the request's id and its body.
struct SSentRequest
{
    const char* szWhat;
    std::function<bool()> fnSend;
    unsigned nMsgId;
    CLoopbackGameServer::Bytes body;
};

// Each send in turn goes out, after its link frame (38), as its id and body byte for byte;
// the server holds no frame before the first.
inline void ExpectRequestsInOrder(const CLoopbackGameServer& server,
                                  const std::vector<SSentRequest>& vRequests)
{
    size_t nFrames = 0;
    for (const SSentRequest& c : vRequests)
    {
        SCOPED_TRACE(c.szWhat);
        ASSERT_TRUE(c.fnSend());
        nFrames += 2;
        ASSERT_TRUE(server.WaitForFrames(nFrames, 3000));
        const std::vector<CLoopbackGameServer::SFrame> frames = server.GetFrames();
        EXPECT_EQ(38u, frames[nFrames - 2].nMsgId);
        EXPECT_EQ(c.nMsgId, frames[nFrames - 1].nMsgId);
        EXPECT_EQ(c.body, frames[nFrames - 1].body);
    }
}

} // namespace testsupport
