#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/UserDefault.h"

#include "support/GameRoots.h"
#include "devserver/LoopbackGameServer.h"

#include "Net/NetLogic.h"
#include "Net/NetMessageCache.h"
#include "Support/DynamicNetPackage.h"
#include "Support/MsgHandleDataMgr.h"
#include "Support/SynchronizateLogic.h"
#include "UI/framework/UIManager.h"
#include "core/Platform.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "login/LoginSend.h"

// The network thread runs for real here, against the loopback game server.

namespace
{
using Bytes = CLoopbackGameServer::Bytes;
using Server = CLoopbackGameServer;
using Clock = std::chrono::steady_clock;

const unsigned ROLE_ID = 0x01020304;
const unsigned WORLD_ID = 0x0A0B0C0D;

// The link message's body: the device UUID as a counted text with its zero.
Bytes LinkBody()
{
    const std::string strUuid = CPlatform::GetInstance()->GetUUID();
    const size_t nCount = strUuid.size() + 1;
    Bytes body{static_cast<unsigned char>(nCount & 0xFF), static_cast<unsigned char>(nCount >> 8)};
    body.insert(body.end(), strUuid.begin(), strUuid.end());
    body.push_back(0);
    return body;
}

int CountOpenFds()
{
    int nCount = 0;
    DIR* pDir = opendir("/proc/self/fd");
    if (!pDir)
        return -1;
    while (readdir(pDir))
        ++nCount;
    closedir(pDir);
    return nCount;
}

// Replies as their function saw them; filled on the main thread only.
struct SReply
{
    unsigned short uId;
    unsigned uWord0;
    unsigned uWordA;
    unsigned uWordB;
    Bytes body;
};
std::vector<SReply> g_vecReplies;

bool RecordReply(unsigned short uId, unsigned int uWord0, unsigned int uWordA, unsigned int uWordB,
                 void* pBody, unsigned short uLength)
{
    const unsigned char* p = static_cast<const unsigned char*>(pBody);
    g_vecReplies.push_back(SReply{uId, uWord0, uWordA, uWordB, Bytes(p, p + uLength)});
    return true;
}

std::vector<unsigned> ReplyIds()
{
    std::vector<unsigned> vecIds;
    for (const SReply& reply : g_vecReplies)
        vecIds.push_back(reply.uId);
    return vecIds;
}

// Records the panel calls that the network code makes.
class CRecordingUIManager : public CUIManager
{
public:
    void ShowPanelDirect(EUIType eType) override { m_vecCalls.push_back("show " + std::to_string(eType)); }
    void HidePanelDirect(EUIType eType) override { m_vecCalls.push_back("hide " + std::to_string(eType)); }

    std::vector<std::string> m_vecCalls;
};

class NetLogicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_nFdsBefore = CountOpenFds();
        g_vecReplies.clear();
        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        // The root's own Init would let the feature handlers take their ids; the tests
        // register theirs on an empty table and start only the network logic.
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        CPlayer::m_pInstance = new CPlayer();
        CPlayer::m_pInstance->SetRoleId(ROLE_ID);
        CPlayer::m_pInstance->SetWorldId(WORLD_ID);
        m_pUI = new CRecordingUIManager();
        CUIManager::m_pInstance = m_pUI;
        for (unsigned short uId = 34000; uId <= 34200; ++uId)
            Table()->RegistSystemHandle(uId, &RecordReply);
    }

    void TearDown() override
    {
        m_server.Stop();
        testsupport::GameRootsEnvironment::DestroyRoots();
        g_vecReplies.clear();
        // Every connection the client opened is closed again.
        EXPECT_EQ(m_nFdsBefore, CountOpenFds());
    }

    static CNetLogic* Net() { return CGameNetMgr::m_pInstance->GetNetLogic(); }
    static CMsgHandleDataMgr* Table() { return CGameNetMgr::m_pInstance->GetMsgHandleDataMgr(); }
    static CNetMessageCache* Cache() { return CGameLogicMgr::m_pInstance->GetNetMessageCache(); }

    void StartServer(Server::EMode eMode = Server::MODE_NORMAL)
    {
        ASSERT_TRUE(m_server.Start(eMode));
        Net()->SetServerAddress(Server::GetAddress(), m_server.GetPort());
        Net()->SetConnectWaits(300, 100);
        Net()->SetPollInterval(1);
        Net()->Init();
    }

    // Runs frames (the reply dispatch) until the condition holds or the time is up.
    static bool PumpUntil(const std::function<bool()>& condition, int nTimeoutMs = 3000)
    {
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(nTimeoutMs);
        for (;;)
        {
            CGameNetMgr::m_pInstance->FrameOnMove(0.016f);
            if (condition())
                return true;
            if (Clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    static bool Send(unsigned short uId, const Bytes& body, EConnectType eType, bool bKeep = false,
                     bool bShowWait = false)
    {
        Bytes copy = body;
        return Net()->SendNetMessage(uId, copy.data(), static_cast<unsigned short>(copy.size()), eType, bKeep,
                                     bShowWait);
    }

    int m_nFdsBefore = 0;
    testsupport::GameRootsEnvironment m_env;
    Server m_server;
    CRecordingUIManager* m_pUI = nullptr;
};

Server::SFrame Frame(unsigned nConnection, unsigned nMsgId, unsigned nWord0, const Bytes& body)
{
    return Server::SFrame{static_cast<int>(nConnection),
                          static_cast<unsigned>(body.size() + 24),
                          nMsgId,
                          nWord0,
                          0,
                          0,
                          body,
                          true};
}

void ExpectFrames(const std::vector<Server::SFrame>& expected, const std::vector<Server::SFrame>& actual)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE("frame " + std::to_string(i) + ", id " + std::to_string(expected[i].nMsgId));
        EXPECT_EQ(expected[i].nConnection, actual[i].nConnection);
        EXPECT_EQ(expected[i].nLength, actual[i].nLength);
        EXPECT_EQ(expected[i].nMsgId, actual[i].nMsgId);
        EXPECT_EQ(expected[i].nWord0, actual[i].nWord0);
        EXPECT_EQ(0u, actual[i].nWordB);
        EXPECT_EQ(0u, actual[i].nWordA);
        EXPECT_EQ(expected[i].body, actual[i].body);
        EXPECT_TRUE(actual[i].bTailOk);
    }
}
} // namespace

TEST_F(NetLogicTest, RequestsGoOutAsExactFramesWithTheRoleOrWorldIdInWord0)
{
    StartServer();
    // The link message opens the connection; the requests follow it on that connection.
    ASSERT_TRUE(Net()->SendLoginLinkCheck(EConnectType_New));
    struct SCase
    {
        unsigned short uId;
        unsigned uWord0;
    };
    const SCase cases[] = {
        {31, WORLD_ID}, {32, ROLE_ID}, {3000, ROLE_ID}, {3001, WORLD_ID}, {5002, WORLD_ID}};
    std::vector<Server::SFrame> expected;
    expected.push_back(Frame(1, 38, ROLE_ID, LinkBody()));
    for (const SCase& c : cases)
    {
        const Bytes body{static_cast<unsigned char>(c.uId), 0xAB, 0x00, 0xCD};
        ASSERT_TRUE(Send(c.uId, body, EConnectType_None));
        expected.push_back(Frame(1, c.uId, c.uWord0, body));
    }
    // A 39-byte body makes a 63-byte frame.
    Bytes body39(39);
    for (size_t i = 0; i < body39.size(); ++i)
        body39[i] = static_cast<unsigned char>(i);
    ASSERT_TRUE(Send(38, body39, EConnectType_None));
    expected.push_back(Frame(1, 38, ROLE_ID, body39));

    ASSERT_TRUE(m_server.WaitForFrames(expected.size(), 3000));
    ExpectFrames(expected, m_server.GetFrames());
    EXPECT_EQ(63u, m_server.GetFrames().back().nLength);
    EXPECT_EQ(1, m_server.GetAcceptCount());
    // No request asked for the wait panel.
    EXPECT_TRUE(m_pUI->m_vecCalls.empty());
}

TEST(NetLogicHooksTest, WithoutHooksRequestsQueueAndNothingAboveIsReached)
{
    // A network logic that no root has wired: no link message, no panel, no kept copy, and
    // replies are dropped; nothing of the game is touched.
    CNetLogic net;
    EXPECT_FALSE(net.SendLoginLinkCheck(EConnectType_New));
    EXPECT_FALSE(net.SendWorldLoginLinkCheck(EConnectType_New));
    unsigned char body[4] = {1, 2, 3, 4};
    EXPECT_TRUE(net.SendNetMessage(59, body, sizeof(body), EConnectType_None, true, true));
    EXPECT_EQ(1u, net.GetSendQueueSize());
    net.MainThread();

    // Hooks set later are the ones used.
    int nWaits = 0;
    SNetLogicHooks hooks;
    hooks.fnShowWait = [&nWaits]() { ++nWaits; };
    hooks.fnLinkCheck = [](EConnectType eType) { return eType == EConnectType_New; };
    net.SetHooks(hooks);
    EXPECT_TRUE(net.SendLoginLinkCheck(EConnectType_New));
    EXPECT_TRUE(net.SendNetMessage(59, body, sizeof(body), EConnectType_None, false, true));
    EXPECT_EQ(1, nWaits);
    EXPECT_EQ(2u, net.GetSendQueueSize());
}

TEST_F(NetLogicTest, RefusesRequestsThatCannotGoOutWhole)
{
    StartServer();
    Bytes body(4, 0x11);
    // Id, body or length 0.
    EXPECT_FALSE(Net()->SendNetMessage(0, body.data(), 4, EConnectType_New, false, true));
    EXPECT_FALSE(Net()->SendNetMessage(40, nullptr, 4, EConnectType_New, false, true));
    EXPECT_FALSE(Net()->SendNetMessage(40, body.data(), 0, EConnectType_New, false, true));
    // A body whose frame would be 8,193 bytes.
    EXPECT_FALSE(Send(40, Bytes(8192 - 24 + 1, 0x22), EConnectType_New, true, true));
    // A body that lost a value in the shared buffer.
    _SDynamicNetPackage pack;
    pack << 1;
    std::vector<char> big(_SDynamicNetPackage::NET_PACK_SIZE);
    pack.PushDynamic(big.data(), static_cast<unsigned short>(big.size()));
    ASSERT_TRUE(pack.IsOverflowed());
    EXPECT_FALSE(Net()->SendNetMessage(40, _SDynamicNetPackage::g_NetPack, pack.GetLength(), EConnectType_New,
                                       false, true));
    EXPECT_EQ(0u, Net()->GetSendQueueSize());
    EXPECT_TRUE(m_pUI->m_vecCalls.empty());
    EXPECT_FALSE(Cache()->HasCopy());

    // An 8,192-byte frame is the largest that goes out, and a fresh writer's body is whole again.
    const Bytes largest(8192 - 24, 0x33);
    EXPECT_TRUE(Send(41, largest, EConnectType_New, false, true));
    _SDynamicNetPackage fresh;
    fresh << 7;
    EXPECT_TRUE(Net()->SendNetMessage(42, _SDynamicNetPackage::g_NetPack, fresh.GetLength(),
                                      EConnectType_None, false, false));
    ASSERT_TRUE(m_server.WaitForFrames(2, 3000));
    ExpectFrames({Frame(1, 41, ROLE_ID, largest), Frame(1, 42, ROLE_ID, Bytes{7, 0, 0, 0})},
                 m_server.GetFrames());
    EXPECT_EQ((std::vector<std::string>{"show 59"}), m_pUI->m_vecCalls);

    // Each of the two refusals that a sender could not see coming wrote one log line.
    testsupport::GameRootsEnvironment::DestroyRoots();
    const std::string strLog =
        testsupport::TempDir::readFile(m_env.data().sub("sdcard/corvanheim/clientLog.txt"));
    size_t nLines = 0;
    for (size_t nPos = strLog.find("refused"); nPos != std::string::npos;
         nPos = strLog.find("refused", nPos + 1))
        ++nLines;
    EXPECT_EQ(2u, nLines);
}

TEST_F(NetLogicTest, ConnectTypesOpenConnectionsAsAsked)
{
    StartServer();
    const Bytes body{1, 2, 3, 4};
    CSynchronizateLogic* pSync = CSynchronizateLogic::GetInstance();

    // Type 0 without a connection: dropped, and the main thread hears of it once.
    ASSERT_TRUE(Send(40, body, EConnectType_None));
    ASSERT_TRUE(PumpUntil([&] { return pSync->GetPendingCount() == 1; }));
    EXPECT_EQ(0u, m_server.GetFrameCount());

    // Type 2 connects when there is no live connection, and not when there is one; type 0
    // and an unknown type use the connection there is; type 1 always opens a fresh one.
    ASSERT_TRUE(Send(41, body, EConnectType_Check));
    ASSERT_TRUE(Send(42, body, EConnectType_Check));
    ASSERT_TRUE(Send(43, body, EConnectType_None));
    ASSERT_TRUE(Send(44, body, static_cast<EConnectType>(7)));
    ASSERT_TRUE(Send(45, body, EConnectType_New));
    ASSERT_TRUE(Send(46, body, EConnectType_None));
    ASSERT_TRUE(m_server.WaitForFrames(6, 3000));

    // Once the server has dropped the connection, type 2 reconnects.
    ASSERT_TRUE(m_server.WaitForPeerCloses(1, 3000));
    m_server.CloseConnections();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_TRUE(Send(47, body, EConnectType_Check));
    ASSERT_TRUE(m_server.WaitForFrames(7, 3000));

    std::vector<int> vecConnections;
    std::vector<unsigned> vecIds;
    for (const Server::SFrame& frame : m_server.GetFrames())
    {
        vecConnections.push_back(frame.nConnection);
        vecIds.push_back(frame.nMsgId);
    }
    EXPECT_EQ((std::vector<unsigned>{41, 42, 43, 44, 45, 46, 47}), vecIds);
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 2, 2, 3}), vecConnections);
    EXPECT_EQ(1u, pSync->GetPendingCount());
}

TEST_F(NetLogicTest, RepliesReachTheirFunctionsWhateverTheStreamLooksLike)
{
    StartServer();
    const Bytes a = Server::MakeFrame(34001, Bytes{1, 2, 3}, 7, 8, 9);
    const Bytes b = Server::MakeFrame(34002, Bytes{});
    const Bytes c = Server::MakeFrame(34003, Bytes(100, 0x5A));
    // Frames whose lengths reach 6 bytes short of the receive ring's end.
    std::vector<Bytes> straddle{
        Server::MakeFrameOfLength(34100, 16384), Server::MakeFrameOfLength(34101, 16384),
        Server::MakeFrameOfLength(34102, 16384), Server::MakeFrameOfLength(34103, 16378), c};
    using Step = Server::SStep;
    struct SCase
    {
        const char* szName;
        Server::Script script;
        std::vector<unsigned> vecExpected;
        bool bClientDrops; // the client must close the connection itself
    };
    const Bytes tailBad = Server::MakeRawFrame(28, 34004, Bytes(4, 1), Bytes{0xFF, 0xFF, 0xFF, 0xFE});
    const std::vector<SCase> cases = {
        {"two frames in one write", {Step::Write(Server::Join({a, b}))}, {34001, 34002}, false},
        {"split inside the length",
         {Step::Write(Bytes(a.begin(), a.begin() + 2)), Step::Pause(20),
          Step::Write(Bytes(a.begin() + 2, a.end()))},
         {34001},
         false},
        {"split inside the body",
         {Step::Write(Bytes(c.begin(), c.begin() + 30)), Step::Pause(20),
          Step::Write(Bytes(c.begin() + 30, c.end()))},
         {34003},
         false},
        {"straddles the ring's end",
         {Step::Write(Server::Join(straddle))},
         {34100, 34101, 34102, 34103, 34003},
         false},
        {"length 0",
         {Step::Write(Server::Join({a, Server::MakeRawFrame(0, 34004, Bytes(8, 1)), b}))},
         {34001},
         true},
        {"length 1",
         {Step::Write(Server::Join({a, Server::MakeRawFrame(1, 34004, Bytes(8, 1)), b}))},
         {34001},
         true},
        {"length 23",
         {Step::Write(Server::Join({a, Server::MakeRawFrame(23, 34004, Bytes(8, 1)), b}))},
         {34001},
         true},
        {"length 20000",
         {Step::Write(Server::Join({a, Server::MakeRawFrame(20000, 34004, Bytes(20000 - 24, 1)), b}))},
         {34001},
         true},
        {"bad tail", {Step::Write(Server::Join({a, tailBad, b}))}, {34001}, true},
        {"closes at once", {Step::Close()}, {}, false},
        {"closes mid-frame", {Step::Write(Bytes(c.begin(), c.begin() + 50)), Step::Close()}, {}, false},
        {"never answers", {}, {}, false},
    };
    m_server.SetReply(41, {Step::Write(Server::MakeFrame(34050, Bytes{0x42}))});
    for (const SCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.szName);
        m_server.CloseConnections();
        m_server.SetReply(40, testCase.script);
        g_vecReplies.clear();
        const int nPeerCloses = m_server.GetPeerCloseCount();
        ASSERT_TRUE(Send(40, Bytes{1}, EConnectType_New));
        ASSERT_TRUE(PumpUntil([&] { return g_vecReplies.size() >= testCase.vecExpected.size(); }));
        if (testCase.bClientDrops)
        {
            EXPECT_TRUE(m_server.WaitForPeerCloses(nPeerCloses + 1, 3000));
        }
        // A fresh connection still works afterwards.
        ASSERT_TRUE(Send(41, Bytes{2}, EConnectType_New));
        ASSERT_TRUE(PumpUntil([&] { return !g_vecReplies.empty() && g_vecReplies.back().uId == 34050; }));
        std::vector<unsigned> vecExpected = testCase.vecExpected;
        vecExpected.push_back(34050);
        EXPECT_EQ(vecExpected, ReplyIds());
    }
    // Header words reach the function as word0, word A, word B.
    g_vecReplies.clear();
    m_server.SetReply(40, {Step::Write(a)});
    ASSERT_TRUE(Send(40, Bytes{1}, EConnectType_New));
    ASSERT_TRUE(PumpUntil([&] { return !g_vecReplies.empty(); }));
    EXPECT_EQ(7u, g_vecReplies[0].uWord0);
    EXPECT_EQ(9u, g_vecReplies[0].uWordA);
    EXPECT_EQ(8u, g_vecReplies[0].uWordB);
    EXPECT_EQ((Bytes{1, 2, 3}), g_vecReplies[0].body);
}

TEST_F(NetLogicTest, ResendsTheKeptRequestBehindAFreshLink)
{
    StartServer();
    const Bytes fight{9, 8, 7, 6};
    ASSERT_TRUE(Net()->SendLoginLinkCheck(EConnectType_New));
    ASSERT_TRUE(Send(59, fight, EConnectType_None, true, true));
    EXPECT_TRUE(Cache()->GetResendFlag());
    ASSERT_TRUE(Cache()->SendMessageCache());
    // The link message of the resend cleared the flag; the load-fail panel sets it again.
    EXPECT_FALSE(Cache()->GetResendFlag());
    Cache()->SetResendFlag(true);

    // A kept world-server request is resent behind the world link.
    const Bytes world{5, 0, 1, 2};
    ASSERT_TRUE(Send(5012, world, EConnectType_None, true, false));
    ASSERT_TRUE(Cache()->SendMessageCache());

    // A request that is not kept leaves nothing to resend.
    ASSERT_TRUE(Send(60, Bytes{1}, EConnectType_None, false, false));
    EXPECT_FALSE(Cache()->GetResendFlag());
    EXPECT_FALSE(Cache()->SendMessageCache());

    const Bytes link = LinkBody();
    ASSERT_TRUE(m_server.WaitForFrames(8, 3000));
    ExpectFrames({Frame(1, 38, ROLE_ID, link), Frame(1, 59, ROLE_ID, fight), Frame(2, 38, ROLE_ID, link),
                  Frame(2, 59, ROLE_ID, fight), Frame(2, 5012, WORLD_ID, world),
                  Frame(3, 5002, WORLD_ID, link), Frame(3, 5012, WORLD_ID, world),
                  Frame(3, 60, ROLE_ID, Bytes{1})},
                 m_server.GetFrames());
    EXPECT_EQ((std::vector<std::string>{"show 59"}), m_pUI->m_vecCalls);
}

TEST_F(NetLogicTest, StopNeverWaitsForTheConnectTimeouts)
{
    ASSERT_TRUE(m_server.Start(Server::MODE_NEVER_ACCEPT));
    Net()->SetServerAddress(Server::GetAddress(), m_server.GetPort());
    // The shipped waits: 3, 4 and 5 s per request, 60 s for these five.
    Net()->Init();
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(Send(40, Bytes{1}, EConnectType_New));
    // The first request is in its connect.
    ASSERT_TRUE(PumpUntil([] { return Net()->GetSendQueueSize() == 4; }));
    const Clock::time_point start = Clock::now();
    Net()->Stop();
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count(), 2000);
    EXPECT_FALSE(Net()->IsRunning());
    EXPECT_EQ(0u, Net()->GetSendQueueSize());
}

TEST_F(NetLogicTest, ServerSlotStartsFromTheStoredChoice)
{
    engine::UserDefault::getInstance()->setStringForKey("ServerIp1", "127.0.0.1");
    engine::UserDefault::getInstance()->setIntegerForKey("ServerPort1", 4321);
    Net()->Init();
    EXPECT_EQ("127.0.0.1", Net()->GetServerIp(0));
    EXPECT_EQ(4321, Net()->GetServerPort(0));
    Net()->SetServerAddress("127.0.0.1", 5555);
    EXPECT_EQ(5555, Net()->GetServerPort(0));
    EXPECT_EQ("http://127.0.0.1/test.api", Net()->GetCheckServerOpenUrl());
    Net()->SetServerAddress("", 0);
    EXPECT_EQ("", Net()->GetServerIp(0));
}
