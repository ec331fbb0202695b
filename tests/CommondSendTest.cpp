#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/desktop/DesktopAppPlatform.h"
#include "engine/desktop/DesktopTdLogic.h"

#include "support/GameRoots.h"
#include "support/LoopbackGameServer.h"
#include "support/TabFixture.h"

#include "Net/NetLogic.h"
#include "core/Platform.h"
#include "core/TDLogic.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "social/CommondSend.h"
#include "tables/TableDataMgr.h"

// The analytics custom event 1 and the device report that follows it, seen by the
// loopback game server.

namespace
{

using Bytes = CLoopbackGameServer::Bytes;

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
        m_prevSink = engine::setEngineLogSink([](const std::string&) {});
        engine::DesktopAppPlatform::Settings settings;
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
        engine::ITdLogic::setInstance(nullptr);
        engine::IAppPlatform::setInstance(nullptr);
        delete m_pPlatform;
        engine::setEngineLogSink(m_prevSink);
    }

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
    Bytes report{2, 0, 0, 0};
    AppendText(report, pPlatform->GetUUID());
    AppendText(report, pPlatform->GetUniqueIdentifier());
    AppendText(report, "Android");
    AppendText(report, "10.0.0.7");
    ASSERT_TRUE(m_server.WaitForFrames(2, 3000));
    const std::vector<CLoopbackGameServer::SFrame> frames = m_server.GetFrames();
    ASSERT_EQ(2u, frames.size());
    EXPECT_EQ(38u, frames[0].nMsgId);
    EXPECT_EQ(link, frames[0].body);
    EXPECT_EQ(164u, frames[1].nMsgId);
    EXPECT_EQ(1, frames[1].nConnection);
    EXPECT_EQ(report, frames[1].body);
}

TEST_F(CommondSendTest, NoReportWhileAnalyticsAreOffOrWithoutThePlayerRecord)
{
    SetAnalytics("0");
    CTDLogic::GetInstance()->OnCustEvent1("acc-1");
    EXPECT_EQ(0u, Net()->GetSendQueueSize());

    // Where the app's class lacks the event, the report still goes.
    SetAnalytics("1");
    engine::ITdLogic::setInstance(nullptr);
    CTDLogic::GetInstance()->OnCustEvent1("acc-1");
    EXPECT_EQ(2u, Net()->GetSendQueueSize());

    CPlayer::DestroyInstance();
    EXPECT_FALSE(CCommondSend::SendCpaLog());
    EXPECT_EQ(2u, Net()->GetSendQueueSize());
}

} // namespace
