#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <dirent.h>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/Director.h"
#include "engine/Limits.h"
#include "engine/Scene.h"

#include "support/GameRoots.h"
#include "devserver/LoopbackGameServer.h"

#include "Net/NetLogic.h"
#include "Net/NetMessageCache.h"
#include "Support/MsgHandleDataMgr.h"
#include "Support/SynchronizateLogic.h"
#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/HelloWorld.h"
#include "game/Player.h"

// The whole client (boot scene, roots, the real network thread) against a loopback game
// server that misbehaves. Frames are run with Director::step: while a test waits for the
// network it steps with dt 0, so scheduler time only passes where a test says so.

namespace
{
using Bytes = CLoopbackGameServer::Bytes;
using Server = CLoopbackGameServer;
using Step = Server::SStep;
using Clock = std::chrono::steady_clock;

const unsigned ROLE_ID = 0x01020304;
// A request the battle keeps for resend, and the reply ids the tests register.
const unsigned short KEPT_REQUEST = 59;
const unsigned short PLAIN_REQUEST = 40;
const unsigned short REPLY = 34990;
const unsigned short FIRST_BURST_REPLY = 34991;
const int BURST_REPLY_IDS = 3;
// Past the wait panel's 18 s.
const float SILENCE_SECONDS = 18.5f;

// The log's writer opens its file for each batch of lines, so that descriptor comes and goes
// while the client runs; every other descriptor counts.
const char* const LOG_FILE_NAME = "clientLog.txt";

std::string FdTarget(const char* szFd)
{
    char szTarget[512] = {0};
    const std::string strLink = std::string("/proc/self/fd/") + szFd;
    return readlink(strLink.c_str(), szTarget, sizeof(szTarget) - 1) > 0 ? std::string(szTarget)
                                                                         : std::string();
}

bool IsLogFile(const std::string& strTarget)
{
    const std::string strName = LOG_FILE_NAME;
    return strTarget.size() >= strName.size() &&
           strTarget.compare(strTarget.size() - strName.size(), strName.size(), strName) == 0;
}

int CountOpenFds()
{
    int nCount = 0;
    DIR* pDir = opendir("/proc/self/fd");
    if (!pDir)
        return -1;
    while (dirent* pEntry = readdir(pDir))
        nCount += IsLogFile(FdTarget(pEntry->d_name)) ? 0 : 1;
    closedir(pDir);
    return nCount;
}

// What the descriptors are, for a failure message.
std::string DescribeOpenFds()
{
    std::string strOut;
    DIR* pDir = opendir("/proc/self/fd");
    if (!pDir)
        return strOut;
    while (dirent* pEntry = readdir(pDir))
        strOut += std::string(pEntry->d_name) + " -> " + FdTarget(pEntry->d_name) + "\n";
    closedir(pDir);
    return strOut;
}

struct SReply
{
    unsigned short uId;
    Bytes body;
};
// Filled on the main thread only.
std::vector<SReply> g_vecReplies;

bool RecordReply(unsigned short uId, unsigned int, unsigned int, unsigned int, void* pBody,
                 unsigned short uLength)
{
    const unsigned char* p = static_cast<const unsigned char*>(pBody);
    g_vecReplies.push_back(SReply{uId, Bytes(p, p + uLength)});
    return true;
}

// Records the panel calls and still does what the screen manager does with them, so the
// wait and load-fail panels behave as in the game wherever they exist.
class CRecordingUIManager : public CUIManager
{
public:
    void ShowPanelDirect(EUIType eType) override
    {
        m_vecCalls.push_back("show " + std::to_string(eType));
        CUIManager::ShowPanelDirect(eType);
    }
    void HidePanelDirect(EUIType eType) override
    {
        m_vecCalls.push_back("hide " + std::to_string(eType));
        CUIManager::HidePanelDirect(eType);
    }

    std::vector<std::string> m_vecCalls;
};

// A port bound on 127.0.0.1 that nobody listens on: every connect to it is refused.
class CRefusingPort
{
public:
    CRefusingPort()
        : m_nFd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t nLen = sizeof(addr);
        if (m_nFd >= 0 && bind(m_nFd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
            getsockname(m_nFd, reinterpret_cast<sockaddr*>(&addr), &nLen) == 0)
            m_nPort = ntohs(addr.sin_port);
    }
    ~CRefusingPort()
    {
        if (m_nFd >= 0)
            close(m_nFd);
    }
    CRefusingPort(const CRefusingPort&) = delete;
    CRefusingPort& operator=(const CRefusingPort&) = delete;

    int GetPort() const { return m_nPort; }

private:
    int m_nFd;
    int m_nPort = 0;
};

class NetLogicFaultTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_nFdsBefore = CountOpenFds();
        g_vecReplies.clear();
        // The boot scene makes the roots that do not exist yet; these are made first so that
        // the test can publish the server and shorten the waits before the network starts.
        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        CPlayer::m_pInstance = new CPlayer();
        CPlayer::m_pInstance->SetRoleId(ROLE_ID);
        m_pUI = new CRecordingUIManager();
        CUIManager::m_pInstance = m_pUI;
        Table()->RegistSystemHandle(REPLY, &RecordReply);
        for (int i = 0; i < BURST_REPLY_IDS; ++i)
            Table()->RegistSystemHandle(static_cast<unsigned short>(FIRST_BURST_REPLY + i), &RecordReply);
        ASSERT_TRUE(m_good.Start());
        m_good.SetReply(KEPT_REQUEST, {Step::Write(Server::MakeFrame(REPLY, Bytes{0x59}))});
        m_good.SetReply(PLAIN_REQUEST, {Step::Write(Server::MakeFrame(REPLY, Bytes{0x40}))});
        UseServer(m_good.GetPort());
        Net()->SetConnectWaits(100, 50);
        Net()->SetPollInterval(1);

        engine::Scene* pScene = HelloWorld::createScene();
        ASSERT_NE(nullptr, pScene);
        engine::Director::getInstance()->runWithScene(pScene);
        // The delayed initialisation starts the network thread and the frame tick.
        engine::Director::getInstance()->step(0.02f);
        ASSERT_TRUE(Net()->IsRunning());
        m_pUI->m_vecCalls.clear();
    }

    void TearDown() override
    {
        // The scene's exit stops the network thread.
        engine::Director::destroyInstance();
        testsupport::GameRootsEnvironment::DestroyRoots();
        m_good.Stop();
        g_vecReplies.clear();
        EXPECT_EQ(m_nFdsBefore, CountOpenFds());
    }

    static CNetLogic* Net() { return CGameNetMgr::m_pInstance->GetNetLogic(); }
    static CMsgHandleDataMgr* Table() { return CGameNetMgr::m_pInstance->GetMsgHandleDataMgr(); }
    static CNetMessageCache* Cache() { return CGameLogicMgr::m_pInstance->GetNetMessageCache(); }
    static size_t PendingHandOvers() { return CSynchronizateLogic::GetInstance()->GetPendingCount(); }

    static void UseServer(int nPort) { Net()->SetServerAddress(Server::GetAddress(), nPort); }

    // Frames without scheduler time until the condition holds or the time is up.
    static bool PumpUntil(const std::function<bool()>& condition, int nTimeoutMs = 5000)
    {
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(nTimeoutMs);
        for (;;)
        {
            engine::Director::getInstance()->step(0.0f);
            if (condition())
                return true;
            if (Clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Waits, without running frames, for something the network thread does.
    static bool WaitFor(const std::function<bool()>& condition, int nTimeoutMs = 5000)
    {
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(nTimeoutMs);
        while (!condition())
        {
            if (Clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Game frames at 60 per second for the given scheduler time.
    static void RunFor(float fSeconds)
    {
        const float dt = 1.0f / 60.0f;
        for (float t = 0.0f; t < fSeconds; t += dt)
            engine::Director::getInstance()->step(dt);
    }

    // What a sender does: the link message on a fresh connection, then the request behind it.
    static bool SendLinked(unsigned short uId, const Bytes& body, bool bKeep, bool bShowWait)
    {
        if (!Net()->SendLoginLinkCheck(EConnectType_New))
            return false;
        return Send(uId, body, EConnectType_None, bKeep, bShowWait);
    }

    static bool Send(unsigned short uId, const Bytes& body, EConnectType eType, bool bKeep, bool bShowWait)
    {
        Bytes copy = body;
        return Net()->SendNetMessage(uId, copy.data(), static_cast<unsigned short>(copy.size()), eType, bKeep,
                                     bShowWait);
    }

    // What the network layer asked of the screen manager while no reply came: the wait panel
    // once, and nothing hid it, so it is the panel's own 18 s that turn it into the load-fail
    // panel. (No layout exists here, so no panel is created and none adds calls of its own.)
    void ExpectWaitPanelLeftUp()
    {
        EXPECT_EQ(nullptr, m_pUI->GetUI(EUIType_LoadingUI));
        EXPECT_EQ((std::vector<std::string>{"show 59"}), m_pUI->m_vecCalls);
    }

    int m_nFdsBefore = 0;
    testsupport::GameRootsEnvironment m_env;
    Server m_good;
    CRecordingUIManager* m_pUI = nullptr;
};

Bytes Numbered(unsigned n, size_t nSize)
{
    Bytes body(nSize < 2 ? 2 : nSize, static_cast<unsigned char>(n * 31));
    body[0] = static_cast<unsigned char>(n & 0xFF);
    body[1] = static_cast<unsigned char>(n >> 8);
    return body;
}
} // namespace

TEST_F(NetLogicFaultTest, KeptRequestSurvivesEachFaultAndItsResendRecovers)
{
    const Bytes reply = Server::MakeFrame(REPLY, Bytes(40, 0x59));
    struct SCase
    {
        const char* szName;
        Server::EMode eMode;
        Server::Script answer; // to the kept request
        bool bRefused;         // no server: the port refuses
    };
    const std::vector<SCase> cases = {
        {"closes at once", Server::MODE_CLOSE_AT_ONCE, {}, false},
        {"closes mid-frame",
         Server::MODE_NORMAL,
         {Step::Write(Bytes(reply.begin(), reply.begin() + 30)), Step::Close()},
         false},
        {"never answers, silence past 18 s", Server::MODE_NORMAL, {}, false},
        {"frame length 20000",
         Server::MODE_NORMAL,
         {Step::Write(Server::MakeRawFrame(20000, REPLY, Bytes(20000 - 24, 1)))},
         false},
        {"bad trailer",
         Server::MODE_NORMAL,
         {Step::Write(Server::MakeRawFrame(28, REPLY, Bytes(4, 1), Bytes{0xFF, 0xFF, 0xFF, 0xFE}))},
         false},
        {"accepts but never reads", Server::MODE_ACCEPT_NO_READ, {}, false},
        {"never accepts", Server::MODE_NEVER_ACCEPT, {}, false},
        {"refused connection", Server::MODE_NORMAL, {}, true},
    };
    unsigned nCase = 0;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        ++nCase;
        m_pUI->m_vecCalls.clear();
        g_vecReplies.clear();
        std::unique_ptr<Server> pFaulty;
        std::unique_ptr<CRefusingPort> pRefusing;
        if (c.bRefused)
        {
            pRefusing.reset(new CRefusingPort());
            ASSERT_NE(0, pRefusing->GetPort());
            UseServer(pRefusing->GetPort());
        }
        else
        {
            pFaulty.reset(new Server());
            ASSERT_TRUE(pFaulty->Start(c.eMode));
            pFaulty->SetReply(KEPT_REQUEST, c.answer);
            UseServer(pFaulty->GetPort());
        }
        const size_t nHandOvers = PendingHandOvers();
        const Bytes kept = Numbered(nCase, 300);
        ASSERT_TRUE(SendLinked(KEPT_REQUEST, kept, true, true));

        // The fault plays out on the network thread while no frame runs.
        ASSERT_TRUE(WaitFor([&] { return Net()->GetSendQueueSize() == 0; }));
        if (c.bRefused || c.eMode == Server::MODE_NEVER_ACCEPT)
            ASSERT_TRUE(
                WaitFor([&] { return PendingHandOvers() == nHandOvers + 2; })); // link and request dropped
        else if (c.eMode == Server::MODE_NORMAL)
            ASSERT_TRUE(pFaulty->WaitForFrames(2, 5000));
        else
            ASSERT_TRUE(pFaulty->WaitForAccepts(1, 5000));
        // A moment for the client to meet the close or the bad frame before frames run.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

        RunFor(SILENCE_SECONDS);
        EXPECT_TRUE(g_vecReplies.empty());
        ExpectWaitPanelLeftUp();
        // The request is still there to resend, exactly as it was sent.
        ASSERT_TRUE(Cache()->HasCopy());
        EXPECT_TRUE(Cache()->GetResendFlag());
        EXPECT_EQ(KEPT_REQUEST, Cache()->GetMsgId());
        EXPECT_EQ(ROLE_ID, Cache()->GetWord0());
        EXPECT_EQ(kept, Bytes(Cache()->GetBody(), Cache()->GetBody() + Cache()->GetBodyLength()));

        // The server is back: confirming the load-fail panel resends the kept copy behind a
        // fresh link, and its reply takes the panels down.
        UseServer(m_good.GetPort());
        const size_t nGoodFrames = m_good.GetFrameCount();
        m_pUI->m_vecCalls.clear();
        ASSERT_TRUE(Cache()->SendMessageCache());
        Cache()->SetResendFlag(true);
        ASSERT_TRUE(PumpUntil([] { return !g_vecReplies.empty(); }));
        EXPECT_EQ(REPLY, g_vecReplies[0].uId);
        EXPECT_EQ((std::vector<std::string>{"hide 59", "hide 83"}), m_pUI->m_vecCalls);
        const std::vector<Server::SFrame> frames = m_good.GetFrames();
        ASSERT_EQ(nGoodFrames + 2, frames.size());
        EXPECT_EQ(38u, frames[nGoodFrames].nMsgId);
        EXPECT_EQ(KEPT_REQUEST, frames[nGoodFrames + 1].nMsgId);
        EXPECT_EQ(ROLE_ID, frames[nGoodFrames + 1].nWord0);
        EXPECT_EQ(kept, frames[nGoodFrames + 1].body);
        EXPECT_EQ(frames[nGoodFrames].nConnection, frames[nGoodFrames + 1].nConnection);
        EXPECT_TRUE(frames[nGoodFrames + 1].bTailOk);

        if (pFaulty)
            pFaulty->Stop();
    }
}

TEST_F(NetLogicFaultTest, AThousandFramesInOneWriteReachTheirFunctionsInOrderOnALiveConnection)
{
    // About 100 KB in one write: more than the receive ring holds at once.
    std::vector<Bytes> burst;
    for (unsigned i = 0; i < 1000; ++i)
        burst.push_back(Server::MakeFrame(FIRST_BURST_REPLY + i % BURST_REPLY_IDS, Numbered(i, 2 + i % 160)));
    m_good.SetReply(KEPT_REQUEST, {Step::Write(Server::Join(burst))});

    ASSERT_TRUE(SendLinked(KEPT_REQUEST, Bytes{1, 2, 3}, true, true));
    ASSERT_TRUE(PumpUntil([] { return g_vecReplies.size() >= 1000; }));
    ASSERT_EQ(1000u, g_vecReplies.size());
    for (unsigned i = 0; i < 1000; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(FIRST_BURST_REPLY + i % BURST_REPLY_IDS, g_vecReplies[i].uId);
        EXPECT_EQ(Numbered(i, 2 + i % 160), g_vecReplies[i].body);
    }
    std::vector<std::string> vecExpected{"show 59"};
    for (int i = 0; i < 1000; ++i)
    {
        vecExpected.push_back("hide 59");
        vecExpected.push_back("hide 83");
    }
    EXPECT_EQ(vecExpected, m_pUI->m_vecCalls);

    // The connection is still the same one, and the next request on it is answered.
    ASSERT_TRUE(Send(PLAIN_REQUEST, Bytes{4}, EConnectType_None, false, true));
    ASSERT_TRUE(PumpUntil([] { return g_vecReplies.size() == 1001; }));
    EXPECT_EQ(REPLY, g_vecReplies.back().uId);
    const std::vector<Server::SFrame> frames = m_good.GetFrames();
    ASSERT_EQ(3u, frames.size());
    EXPECT_EQ(1, frames[2].nConnection);
    EXPECT_EQ(1, m_good.GetAcceptCount());
}

TEST_F(NetLogicFaultTest, APeerThatNeverReadsCannotStallTheNetworkThread)
{
    Server stuck;
    ASSERT_TRUE(stuck.Start(Server::MODE_ACCEPT_NO_READ));
    UseServer(stuck.GetPort());
    ASSERT_TRUE(Net()->SendLoginLinkCheck(EConnectType_New));
    // Requests of 8,000 bytes until the buffers are full and the client gives the connection
    // up: each batch is taken off the queue, none waits for the peer.
    const size_t nHandOvers = PendingHandOvers();
    const Bytes big(8000, 0x77);
    int nSent = 0;
    while (PendingHandOvers() == nHandOvers && nSent < 4000)
    {
        for (int i = 0; i < 50; ++i, ++nSent)
            ASSERT_TRUE(Send(PLAIN_REQUEST, big, EConnectType_None, false, false));
        ASSERT_TRUE(WaitFor([] { return Net()->GetSendQueueSize() == 0; }));
    }
    EXPECT_GT(PendingHandOvers(), nHandOvers);

    UseServer(m_good.GetPort());
    ASSERT_TRUE(SendLinked(PLAIN_REQUEST, Bytes{5}, false, true));
    ASSERT_TRUE(PumpUntil([] { return !g_vecReplies.empty(); }));
    EXPECT_EQ(REPLY, g_vecReplies[0].uId);
    stuck.Stop();
}

TEST_F(NetLogicFaultTest, TenThousandRequestsLeaveTheOpenDescriptorsFlat)
{
    // A hundred rounds of a fresh link and 100 requests behind it: 100 connections opened and
    // dropped, 10,100 requests, 10,000 replies. Under TSan this is also the server answering
    // 10,000 times while the main thread dispatches and the log's writer thread writes.
    const int ROUNDS = 100;
    const int PER_ROUND = 100;
    int nFds = 0;
    for (int nRound = 1; nRound <= ROUNDS; ++nRound)
    {
        ASSERT_TRUE(Net()->SendLoginLinkCheck(EConnectType_New));
        for (int i = 0; i < PER_ROUND; ++i)
            ASSERT_TRUE(
                Send(PLAIN_REQUEST, Numbered(static_cast<unsigned>(i), 4), EConnectType_None, false, false));
        const size_t nReplies = static_cast<size_t>(nRound * PER_ROUND);
        ASSERT_TRUE(PumpUntil([&] { return g_vecReplies.size() >= nReplies; })) << "round " << nRound;
        // The connection of the round before is closed on both ends.
        ASSERT_TRUE(m_good.WaitForPeerCloses(nRound - 1, 5000));
        if (nRound == 1)
            nFds = CountOpenFds();
        // The server closes its end right after it counted the close.
        WaitFor([&] { return CountOpenFds() == nFds; }, 5000);
        ASSERT_EQ(nFds, CountOpenFds()) << "round " << nRound << "\n" << DescribeOpenFds();
    }
    EXPECT_EQ(static_cast<size_t>(ROUNDS * (PER_ROUND + 1)), m_good.GetFrameCount());
    EXPECT_EQ(static_cast<size_t>(ROUNDS * PER_ROUND), g_vecReplies.size());
    EXPECT_EQ(ROUNDS, m_good.GetAcceptCount());
}

// A peer that begins a frame and then trickles it loses the connection after the stall
// limit, and the next request reconnects by its connect type; an idle connection stays.
TEST_F(NetLogicFaultTest, ATricklingPeerIsClosedAndTheNextRequestReconnects)
{
    engine::Limits::get().m_nStalledFrameMs = 300;
    ASSERT_TRUE(SendLinked(PLAIN_REQUEST, Bytes{1}, false, false));
    ASSERT_TRUE(PumpUntil([] { return g_vecReplies.size() == 1; }));

    // Idle for twice the limit: nothing is held, so nothing is closed.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(0, m_good.GetPeerCloseCount());

    const Bytes frame = Server::MakeFrame(REPLY, Bytes(40, 0x33));
    ASSERT_TRUE(m_good.Send(Bytes(frame.begin(), frame.begin() + 10)));
    for (size_t i = 10; i < 30 && m_good.GetPeerCloseCount() == 0; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        m_good.Send(Bytes{frame[i]});
    }
    EXPECT_TRUE(m_good.WaitForPeerCloses(1, 3000));

    // Connect type 2 finds the connection dead and opens a fresh one.
    ASSERT_TRUE(Send(PLAIN_REQUEST, Bytes{2}, EConnectType_Check, false, false));
    ASSERT_TRUE(PumpUntil([] { return g_vecReplies.size() == 2; }));
    EXPECT_EQ(2, m_good.GetAcceptCount());
    engine::Limits::reset();
}

// Replies that never stop still leave room for the requests on the same connection.
TEST_F(NetLogicFaultTest, AFloodOfRepliesDoesNotStarveTheRequests)
{
    ASSERT_TRUE(SendLinked(PLAIN_REQUEST, Bytes{1}, false, false));
    ASSERT_TRUE(PumpUntil([] { return g_vecReplies.size() == 1; }));

    // Small whole frames, faster than the client can cut them, for as long as the test needs;
    // their id is no reply, so the dispatch drops them at once.
    std::atomic<bool> bFlooding{true};
    std::thread flood(
        [this, &bFlooding]
        {
            const Bytes bytes = Server::Join(std::vector<Bytes>(4000, Server::MakeFrame(36000, Bytes{7})));
            const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
            while (bFlooding.load() && Clock::now() < deadline && m_good.Send(bytes))
            {
            }
        });
    ASSERT_TRUE(WaitFor([] { return Net()->GetRecvQueueSize() > 1000; }));
    for (unsigned char i = 0; i < 20; ++i)
        ASSERT_TRUE(Send(PLAIN_REQUEST, Bytes{i}, EConnectType_None, false, false));
    EXPECT_TRUE(PumpUntil([] { return Net()->GetSendQueueSize() == 0; }, 3000));
    bFlooding = false;
    flood.join();
}
