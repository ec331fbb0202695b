#pragma once

#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "devserver/LoopbackGameServer.h"

#include "Net/NetLogic.h"
#include "game/GameNetMgr.h"

// A road test's traffic: the loopback game server the network root of the test connects to,
// the frames until a condition holds and the requests the server received.
class LoopbackRoad
{
public:
    using Bytes = CLoopbackGameServer::Bytes;
    using Request = std::pair<unsigned, Bytes>;

    // Starts the server and points the test's network root (already made) at it.
    bool Start()
    {
        if (!m_server.Start() || CGameNetMgr::m_pInstance == nullptr)
            return false;
        CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
        pNet->SetServerAddress(CLoopbackGameServer::GetAddress(), m_server.GetPort());
        pNet->SetConnectWaits(300, 100);
        pNet->SetPollInterval(1);
        return CGameNetMgr::m_pInstance->Init();
    }
    void Stop() { m_server.Stop(); }
    CLoopbackGameServer& Server() { return m_server; }

    // Frames of the network root until the condition holds or three seconds pass.
    static bool PumpUntil(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < deadline)
        {
            CGameNetMgr::m_pInstance->FrameOnMove(0.016f);
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The requests after the link messages, as (id, body).
    std::vector<Request> Requests() const
    {
        std::vector<Request> vRequests;
        for (const CLoopbackGameServer::SFrame& frame : m_server.GetFrames())
        {
            if (frame.nMsgId != LINK_MESSAGE)
                vRequests.emplace_back(frame.nMsgId, frame.body);
        }
        return vRequests;
    }
    bool WaitForRequest(unsigned uId)
    {
        return PumpUntil(
            [&]
            {
                for (const auto& request : Requests())
                    if (request.first == uId)
                        return true;
                return false;
            });
    }
    // The body of the last request of the id; empty when none came.
    Bytes LastBody(unsigned uId) const
    {
        Bytes body;
        for (const auto& request : Requests())
            if (request.first == uId)
                body = request.second;
        return body;
    }

private:
    static constexpr unsigned LINK_MESSAGE = 38;
    CLoopbackGameServer m_server;
};
