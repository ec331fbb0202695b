/*
 * Checks the order in which the game shuts down: the network stops while the log still runs, the
 * log is written out and stopped, and only then does the process exit. The fixture swaps the exit
 * function for one that records the status and both states, so ExitGame returns to the test. The
 * recording network root and the exit function write into the same step list, which gives one
 * sequence to compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"

#include "support/GameRoots.h"
#include "support/TempDir.h"

#include "Net/NetLogic.h"
#include "Support/Log.h"
#include "game/AppDelegate.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/HelloWorld.h"

namespace
{

std::vector<std::string>& Steps()
{
    static std::vector<std::string> s_vecSteps;
    return s_vecSteps;
}

// Reads the log through the global instance, which has to be set before this is called.
std::string LogState()
{
    return CGameLogicMgr::m_pInstance->GetLog()->IsStopped() ? "log stopped" : "log running";
}

// The network root, noting whether the log still runs when it is stopped.
class CRecordingNet : public CGameNetMgr
{
public:
    void Stop() override
    {
        // Noted before the base class stops anything, so the entry shows the state on arrival.
        Steps().push_back("net stop, " + LogState());
        CGameNetMgr::Stop();
    }
};

std::string LogFileText()
{
    return testsupport::TempDir::readFile(engine::FileUtils::getInstance()->getWritablePath() +
                                          "sdcard/corvanheim/clientLog.txt");
}

class ExitGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Steps().clear();
        // The exit function is shared by the process, so the previous one is kept and put back in
        // TearDown.
        m_fnPrevious = engine::Application::setExitFunction(
            [](int nStatus)
            {
                CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
                Steps().push_back("exit " + std::to_string(nStatus) + ", " + LogState() +
                                  (pNet->IsStopped() ? ", net stopped" : ", net running"));
            });
    }
    void TearDown() override { engine::Application::setExitFunction(m_fnPrevious); }

    testsupport::GameRootsEnvironment m_env;
    std::function<void(int)> m_fnPrevious;
};

TEST_F(ExitGameTest, TheNetworkStopsBeforeTheLogWhichIsWrittenOutBeforeTheExit)
{
    CGameLogicMgr::m_pInstance = new CGameLogicMgr();
    // Takes the place of the plain network root, so that ExitGame's stop goes through the
    // recording override.
    CGameNetMgr::m_pInstance = new CRecordingNet();
    CGameLogicMgr::m_pInstance->GetLog()->WriteDebugLog("last words");

    HelloWorld::ExitGame(3);
    const std::vector<std::string> vecExpected = {"net stop, log running",
                                                  "exit 3, log stopped, net stopped"};
    EXPECT_EQ(vecExpected, Steps());
    const std::string strLog = LogFileText();
    EXPECT_NE(std::string::npos, strLog.find("last words\n"));
    // ExitGame logs its own status, and that line must reach the file too.
    EXPECT_NE(std::string::npos, strLog.find("HelloWorld::ExitGame 3\n"));
}

TEST_F(ExitGameTest, TheAppsNormalEndStopsTheNetworkWithTheBootSceneThenExits)
{
    AppDelegate app;
    ASSERT_EQ(0, app.run(5, false));
    CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
    EXPECT_FALSE(pNet->IsStopped());
    // The client program's end: the director goes, and with it the boot scene.
    engine::Director::destroyInstance();
    // The network root outlives the boot scene, so the pointer taken earlier can still be asked.
    EXPECT_TRUE(pNet->IsStopped());
    HelloWorld::ExitGame(0);
    // No stop entry here, because the app's own network root does not record.
    EXPECT_EQ(std::vector<std::string>{"exit 0, log stopped, net stopped"}, Steps());
}

// Uses no fixture, so the real exit function is in place. EXPECT_EXIT runs the call in a child
// process and checks its status.
TEST(ExitGameDeathTest, WithoutAReplacementTheProcessEndsWithTheStatus)
{
    EXPECT_EXIT(engine::Application::exitProcess(7), ::testing::ExitedWithCode(7), "");
}

} // namespace
