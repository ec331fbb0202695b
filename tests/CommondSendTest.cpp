/*
 * Sends requests through the game's own net logic to a loopback server and compares the frames
 * that arrive, byte for byte, with bodies built here by hand. The fixture installs the platform,
 * the analytics receiver and the manager singletons that the senders reach through static
 * pointers, and takes its own objects out again afterwards. A test that talks to the server starts
 * it first, gives its address and port to Net(), and calls Init before sending. The test without a
 * server leaves its messages in the send queue and counts them there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/desktop/DesktopAppPlatform.h"
#include "engine/desktop/DesktopTdLogic.h"

#include "support/GameRoots.h"
#include "devserver/LoopbackGameServer.h"
#include "support/TabFixture.h"

#include "Net/NetLogic.h"
#include "core/Platform.h"
#include "core/TDLogic.h"
#include "core/TimeLog.h"
#include "core/TimeLogData.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/DynamicData.h"
#include "social/CommondSend.h"
#include "tables/TableDataMgr.h"

// The analytics custom event 1 and the device report that follows it, seen by the
// loopback game server.

namespace
{

using Bytes = CLoopbackGameServer::Bytes;

// Writes a text as a 16-bit count, low byte first, then the characters and a zero byte. The count
// includes that zero: "Android" has 7 characters, so it becomes 8, 0, the letters, 0. Two bytes
// hold the count only for texts of up to 65534 characters.
void AppendText(Bytes& body, const std::string& strText)
{
    const size_t nCount = strText.size() + 1;
    body.push_back(static_cast<unsigned char>(nCount & 0xff));
    body.push_back(static_cast<unsigned char>(nCount >> 8));
    body.insert(body.end(), strText.begin(), strText.end());
    body.push_back(0);
}

class CommondSendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The call hands back the sink it replaces, which TearDown puts back so that later tests
        // log as before.
        m_prevSink = engine::setEngineLogSink([](const std::string&) {});
        engine::DesktopAppPlatform::Settings settings;
        // This address comes back as the last text of the device report.
        settings.strIpAddress = "10.0.0.7";
        m_pPlatform = new engine::DesktopAppPlatform(settings);
        engine::IAppPlatform::setInstance(m_pPlatform);
        engine::ITdLogic::setInstance(&m_analytics);
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        CPlayer::m_pInstance = new CPlayer();
        CPlayer::m_pInstance->SetRoleId(77);
    }
    void TearDown() override
    {
        m_server.Stop();
        testsupport::GameRootsEnvironment::DestroyRoots();
        // Both instance pointers are cleared before the platform is deleted and before m_analytics
        // goes with the fixture, so neither is left pointing at a dead object.
        engine::ITdLogic::setInstance(nullptr);
        engine::IAppPlatform::setInstance(nullptr);
        delete m_pPlatform;
        engine::setEngineLogSink(m_prevSink);
    }

    // Puts szValue in row 29 of GameConfig and reads it into a new table manager. Replacing the
    // manager lets one test switch the value twice without rows of the earlier read remaining, but
    // it also drops every other table read so far.
    void SetAnalytics(const char* szValue)
    {
        m_env.resources().writeFile("Data/GameConfig.tab",
                                    testsupport::TabText({{"ID", "Text"}, {"29", szValue}}));
        CTableDataMgr::DestroyInstance();
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        CTableDataMgr::m_pInstance->ReadFirstGameConfig();
    }

    static CNetLogic* Net() { return CGameNetMgr::m_pInstance->GetNetLogic(); }

    testsupport::GameRootsEnvironment m_env;
    CLoopbackGameServer m_server;
    engine::DesktopAppPlatform* m_pPlatform = nullptr;
    engine::DesktopTdLogic m_analytics;
    engine::EngineLogSink m_prevSink;
};

TEST_F(CommondSendTest, CustomEvent1IsFollowedByTheDeviceReportOnAFreshLink)
{
    SetAnalytics("1");
    ASSERT_TRUE(m_server.Start());
    Net()->SetServerAddress(CLoopbackGameServer::GetAddress(), m_server.GetPort());
    Net()->SetConnectWaits(300, 100);
    Net()->SetPollInterval(1);
    Net()->Init();

    CTDLogic::GetInstance()->OnCustEvent1("acc-1");
    ASSERT_EQ(1u, m_analytics.getEvents().size());
    EXPECT_EQ("OnCustEvent1", m_analytics.getEvents()[0].strName);

    CPlatform* pPlatform = CPlatform::GetInstance();
    Bytes link;
    AppendText(link, pPlatform->GetUUID());
    // The report opens with the four bytes 2, 0, 0, 0, and its four texts follow in a fixed order,
    // so the order of these appends matters.
    Bytes report{2, 0, 0, 0};
    AppendText(report, pPlatform->GetUUID());
    AppendText(report, pPlatform->GetUniqueIdentifier());
    AppendText(report, "Android");
    AppendText(report, "10.0.0.7");
    // The frames arrive asynchronously, so the list is copied only after two are in. The size
    // assertion below then guards the indexing.
    ASSERT_TRUE(m_server.WaitForFrames(2, 3000));
    const std::vector<CLoopbackGameServer::SFrame> frames = m_server.GetFrames();
    ASSERT_EQ(2u, frames.size());
    EXPECT_EQ(38u, frames[0].nMsgId);
    EXPECT_EQ(link, frames[0].body);
    EXPECT_EQ(164u, frames[1].nMsgId);
    EXPECT_EQ(1, frames[1].nConnection);
    EXPECT_EQ(report, frames[1].body);
}

// No server is started and Init is not called, so whatever is sent stays in the queue, where it
// can be counted.
TEST_F(CommondSendTest, NoReportWhileAnalyticsAreOffOrWithoutThePlayerRecord)
{
    SetAnalytics("0");
    CTDLogic::GetInstance()->OnCustEvent1("acc-1");
    EXPECT_EQ(0u, Net()->GetSendQueueSize());

    // Where the app's class lacks the event, the report still goes.
    SetAnalytics("1");
    engine::ITdLogic::setInstance(nullptr);
    CTDLogic::GetInstance()->OnCustEvent1("acc-1");
    // Two entries fit the pair seen above: the link message and then the report.
    EXPECT_EQ(2u, Net()->GetSendQueueSize());

    // Without a player the send returns false and queues nothing, so the count stays at 2.
    CPlayer::DestroyInstance();
    EXPECT_FALSE(CCommondSend::SendCpaLog());
    EXPECT_EQ(2u, Net()->GetSendQueueSize());
}

// Each request after its link message on a fresh connection, byte for byte, with its timing
// slot started.
TEST_F(CommondSendTest, RequestsFollowTheLinkWithTheirBodiesAndTimingSlots)
{
    struct SCase
    {
        const char* szName;
        // A plain function pointer takes only lambdas without captures, so each case writes its
        // arguments into its own lambda.
        bool (*fnSend)();
        unsigned short uId;
        Bytes body;
        ETimeLogType eSlot;
    };
    // Requests without a value carry a single zero byte. Values travel as four bytes, low byte
    // first: 0x01020304 gives 4, 3, 2, 1, and the 0x3039 put into slot 9 below gives 0x39, 0x30,
    // 0, 0. Requests 154 and 158 share one timing slot.
    const SCase cases[] = {
        {"154", [] { return CCommondSend::TouchGold(); }, 154, {0}, ETimeLogType_BuyThew},
        {"158", [] { return CCommondSend::BuyThew(); }, 158, {0}, ETimeLogType_BuyThew},
        {"160", [] { return CCommondSend::SendGetTaskData(); }, 160, {0}, ETimeLogType_GetTaskData},
        {"161",
         [] { return CCommondSend::SendGetTaskReward(0x01020304); },
         161,
         {4, 3, 2, 1},
         ETimeLogType_GetTaskReward},
        {"165", [] { return CCommondSend::SendGetFubenStarRank(); }, 165, {0}, ETimeLogType_FubenStarRank},
        {"166",
         [] { return CCommondSend::ResetFubenTimes(); },
         166,
         {0x39, 0x30, 0, 0},
         ETimeLogType_ResetFubenTimes},
        {"167",
         [] { return CCommondSend::UpdateNoviceQuestionNum(); },
         167,
         {0},
         ETimeLogType_UpdateNoviceQuestionNum},
    };
    CTimeLog::m_pInstance = new CTimeLog();
    CPlayer::m_pInstance->GetDynamicData()->SetSlot(9, 0x3039);
    ASSERT_TRUE(m_server.Start());
    Net()->SetServerAddress(CLoopbackGameServer::GetAddress(), m_server.GetPort());
    Net()->SetConnectWaits(300, 100);
    Net()->SetPollInterval(1);
    Net()->Init();

    // Counts the frames expected so far. Each case adds two, its link message and its request, so
    // the first case is read at indexes 0 and 1 and the seventh at 12 and 13.
    size_t nFrames = 0;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        ASSERT_TRUE(c.fnSend());
        nFrames += 2;
        ASSERT_TRUE(m_server.WaitForFrames(nFrames, 3000));
        const std::vector<CLoopbackGameServer::SFrame> frames = m_server.GetFrames();
        EXPECT_EQ(38u, frames[nFrames - 2].nMsgId);
        EXPECT_EQ(c.uId, frames[nFrames - 1].nMsgId);
        // The link message must open the same connection that carries the request.
        EXPECT_EQ(frames[nFrames - 2].nConnection, frames[nFrames - 1].nConnection);
        EXPECT_EQ(c.body, frames[nFrames - 1].body);
        EXPECT_FALSE(CTimeLog::m_pInstance->GetTimeLogData(c.eSlot)->m_strStartLabel.empty());
    }

    CPlayer::DestroyInstance();
    for (const SCase& c : cases)
        EXPECT_FALSE(c.fnSend()) << c.szName;
}

} // namespace
