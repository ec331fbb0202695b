#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/desktop/DesktopAppPlatform.h"
#include "engine/desktop/DesktopGameSdk.h"
#include "engine/desktop/DesktopTdLogic.h"

#include "devserver/DevGameServer.h"
#include "devserver/DevWorld.h"
#include "play/PlayDriver.h"
#include "support/GameRoots.h"

#include "Net/NetLogic.h"
#include "dungeon/FubenMgr.h"
#include "game/AppDelegate.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "tables/ConfigInfo.h"
#include "tables/GameConfigMgr.h"

// The main road played by the play driver through the real boot scene against the development
// server in this process: the screens reached, the requests the server saw and the state after.

namespace
{

const unsigned long FRAME_LIMIT = 8000;
// The world's stage, the first of its first chapter.
const int STAGE = 101;

struct SRoad
{
    const char* szName;
    bool bAnswerWrong;
    std::vector<std::string> vScreens;
    std::vector<std::string> vRequests;
};

// The road up to the battle scene is common to both; the fight's end and the way back follow.
const std::vector<std::string> ROAD_TO_THE_FIGHT = {"47 CLoginLogoUI",
                                                    "49 CLoginGameUI",
                                                    "134 CLoginNoticeUI",
                                                    "50 CLoginSelectServerUI",
                                                    "4 CMainUI",
                                                    "54 CMainSecondaryUI",
                                                    "44 CFubenUI",
                                                    "45 CFubenBaseListUI",
                                                    "38 CFriendHelpFightUI",
                                                    "39 CFriendFightAffirmUI",
                                                    "5 CStandUI"};

void PrintTo(const SRoad& road, std::ostream* pOut)
{
    *pOut << road.szName;
}

// The player's numbers as the client holds them at the end of the run.
struct SClientState
{
    int nLevel = 0;
    int nExp = 0;
    int nStamina = 0;
    uint64_t uGold = 0;
    int nStars = -1;
};

class MainRoadTest : public ::testing::TestWithParam<SRoad>
{
protected:
    void SetUp() override
    {
        devserver::SDevWorld world;
        std::string strError;
        ASSERT_TRUE(
            devserver::LoadDevWorld(std::string(TEST_SOURCE_DIR) + "/tools/devserver.world", world, strError))
            << strError;
        m_pServer.reset(new devserver::CDevGameServer(world,
                                                      [this](const std::string& strLine)
                                                      {
                                                          std::lock_guard<std::mutex> lock(m_mutex);
                                                          m_vServerLog.push_back(strLine);
                                                      }));
        ASSERT_TRUE(m_pServer->Start(0, 0));
        m_pEnv.reset(new testsupport::GameRootsEnvironment());
        engine::FileUtils::getInstance()->setResourceRoot(TEST_STAGED_RES_DIR);
        engine::IAppPlatform::setInstance(&m_platform);
        engine::IGameSdk::setInstance(&m_sdk);
        engine::ITdLogic::setInstance(&m_analytics);
    }
    void TearDown() override
    {
        m_sdk.joinAnswers();
        m_pEnv.reset();
        engine::HttpClient::destroyInstance();
        engine::IAppPlatform::setInstance(nullptr);
        engine::IGameSdk::setInstance(nullptr);
        engine::ITdLogic::setInstance(nullptr);
        m_pServer.reset();
    }

    // Runs the boot scene with the driver until the road's end or the frame limit.
    void Play(bool bAnswerWrong)
    {
        play::CPlayDriver::SOptions options;
        options.bAnswerWrong = bAnswerWrong;
        play::CPlayDriver driver(options, nullptr);
        AppDelegate app;
        bool bPointed = false;
        auto beforeFrame = [&](unsigned long)
        {
            // The server list's row and the open check point at the server once the tables and
            // the network root exist, before the start screen asks.
            CConfigInfo* pRow = FindRecord<CConfigInfo>(TABLE_GAME_CONFIG, EGameConfig_ServerListUrl);
            if (!bPointed && pRow != nullptr && GameNet() != nullptr && GameNet()->GetNetLogic() != nullptr)
            {
                pRow->SetInfo(m_pServer->GetListUrl());
                GameNet()->GetNetLogic()->SetOpenCheckPort(m_pServer->GetHttpPort());
                bPointed = true;
            }
            driver.BeforeFrame();
            if (driver.IsFinished())
                app.stopRunning();
        };
        ASSERT_EQ(0, app.run(FRAME_LIMIT, false, beforeFrame));
        m_vReached = driver.GetReached();
        m_strWaitingFor = driver.GetWaitingFor();
        m_bFinished = driver.IsFinished();
        if (CPlayer* pPlayer = ThePlayer())
        {
            const CDynamicData* pData = pPlayer->GetDynamicData();
            m_client = SClientState{pData->GetCurLevel(), pData->GetExp(), pData->GetCurThew(),
                                    pData->GetGold(), -1};
            if (const auto* pStage = pPlayer->GetFubenMgr()->GetFubenBaseDataById(STAGE))
                m_client.nStars = pStage->nStar;
        }
    }

    std::unique_ptr<devserver::CDevGameServer> m_pServer;
    std::mutex m_mutex;
    std::vector<std::string> m_vServerLog;
    engine::DesktopAppPlatform m_platform{engine::DesktopAppPlatform::Settings()};
    engine::DesktopGameSdk m_sdk;
    engine::DesktopTdLogic m_analytics;
    std::unique_ptr<testsupport::GameRootsEnvironment> m_pEnv;
    std::vector<std::string> m_vReached;
    std::string m_strWaitingFor;
    bool m_bFinished = false;
    SClientState m_client;
};

} // namespace

TEST_P(MainRoadTest, ThePlayerReachesEveryScreenInOrderAndTheServerSeesTheRequests)
{
    const SRoad& road = GetParam();
    Play(road.bAnswerWrong);

    // The whole road, in order, through the result screen and back to the stage list.
    EXPECT_TRUE(m_bFinished) << "waiting for " << m_strWaitingFor;
    std::vector<std::string> vExpected = ROAD_TO_THE_FIGHT;
    vExpected.insert(vExpected.end(), road.vScreens.begin(), road.vScreens.end());
    EXPECT_EQ(vExpected, m_vReached) << "waiting for " << m_strWaitingFor;

    // The list is asked for at the start screen's first show, by the server list and by the
    // start screen again once a server is picked.
    std::vector<std::string> vRequests = {"GET /serverlist.txt",
                                          "GET /serverlist.txt",
                                          "GET /serverlist.txt",
                                          "POST /test.api test",
                                          "37",
                                          "52",
                                          "51",
                                          "127",
                                          "58"};
    vRequests.insert(vRequests.end(), road.vRequests.begin(), road.vRequests.end());
    EXPECT_EQ(vRequests, m_pServer->GetRequests());
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        EXPECT_TRUE(m_vServerLog.empty()) << m_vServerLog.front();
    }

    // After the way back the client holds the numbers as the server sent them.
    const devserver::CDevGameServer::SState server = m_pServer->GetState();
    EXPECT_EQ(server.nLevel, m_client.nLevel);
    EXPECT_EQ(server.nExp, m_client.nExp);
    EXPECT_EQ(server.uGold, m_client.uGold);
    EXPECT_EQ(server.nStamina, m_client.nStamina);
    ASSERT_EQ(1u, server.mapStars.count(STAGE));
    EXPECT_EQ(server.mapStars.at(STAGE), m_client.nStars);
    EXPECT_EQ(road.bAnswerWrong ? 0 : 3, m_client.nStars);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, MainRoadTest,
    ::testing::Values(SRoad{"Won", false, {"6 CAnswerUI", "3 CFightOverUI", "45 CFubenBaseListUI"}, {"59"}},
                      SRoad{"Lost", true, {"6 CAnswerUI", "3 CFightOverUI", "45 CFubenBaseListUI"}, {"60"}}),
    [](const ::testing::TestParamInfo<SRoad>& info) { return std::string(info.param.szName); });
