#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "devserver/DevWorld.h"
#include "devserver/LoopbackGameServer.h"
#include "devserver/LoopbackHttpServer.h"

namespace devserver
{

// The development game server: the server list and the open check over HTTP, and the game
// protocol of a returning player's login, the helper list and stage fights, answered from its
// world. It listens on 127.0.0.1 only, holds no account and keeps the player's numbers and the
// stages' stars for its run. Every public call is thread-safe.
class CDevGameServer
{
public:
    using Bytes = CLoopbackGameServer::Bytes;
    using LogSink = std::function<void(const std::string&)>;

    // The player's numbers and stages as the server holds them.
    struct SState
    {
        int nLevel = 0;
        int nExp = 0;
        int nStamina = 0;
        uint64_t uGold = 0;
        std::map<int, int> mapStars;      // stage -> best stars
        std::map<int, int> mapEnterCount; // stage -> fights begun
    };

    // The log sink gets one line per event worth a line (default: standard error).
    explicit CDevGameServer(const SDevWorld& world, LogSink log = LogSink());
    ~CDevGameServer();
    CDevGameServer(const CDevGameServer&) = delete;
    CDevGameServer& operator=(const CDevGameServer&) = delete;

    // Ports: -1 for the world's, 0 for ones the system picks. False when either cannot listen.
    bool Start(int nHttpPort = -1, int nGamePort = -1);
    void Stop();
    int GetHttpPort() const;
    int GetGamePort() const;
    std::string GetListUrl() const;

    // What the server was asked, in order: "GET <target>", "POST <target> <body>", and the ids
    // of game requests other than the links (38, 5002).
    std::vector<std::string> GetRequests() const;
    SState GetState() const;

    // The reply handler: the frames that answer one request (none for a request it does not
    // answer or a body it cannot read).
    std::vector<Bytes> Answer(const CLoopbackGameServer::SFrame& frame);

    // The list body naming this server on its game port.
    std::string ListBody() const;

private:
    testsupport::LoopbackHttpServer::Reply
    AnswerHttp(const testsupport::LoopbackHttpServer::Request& request);
    std::vector<Bytes> LoginSeries() const;
    std::vector<Bytes> EnterStage(const Bytes& body);
    std::vector<Bytes> FightOver(bool bWon);
    void Log(const std::string& strLine) const;
    void Record(const std::string& strRequest);

    const SDevWorld m_world;
    LogSink m_log;
    CLoopbackGameServer m_game;
    std::unique_ptr<testsupport::LoopbackHttpServer> m_pHttp;

    mutable std::mutex m_mutex;
    SState m_state;
    int m_nFightStage = 0; // the stage of the fight begun and not yet over
    std::vector<std::string> m_vRequests;
};

} // namespace devserver
