/*
 * Runs the SDK's native entry points on short-lived threads and checks when their effect becomes
 * visible. Login, logout and role results have to wait until the main thread pumps or runs a
 * frame, while the pay and exit callbacks fire without any pump. A desktop SDK object, installed
 * as the global instance, records the calls made to it and gives the login answer a test has
 * chosen. Joining a thread before the "not yet" checks makes them dependable: the native has
 * returned, so just the hand-over is pending. Callbacks, SDK instance and counters are global, so
 * the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/UserDefault.h"
#include "engine/desktop/DesktopGameSdk.h"

#include "support/LoginFixture.h"

#include "Net/NetLogic.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "login/GameSdk.h"
#include "login/LoginCallback.h"
#include "login/LoginLogic.h"
#include "login/LoginSync.h"
#include "login/TavruneSDKStrategy.h"
#include "tables/ConfigInfo.h"

// The publisher SDK bridge: the natives arrive on threads of their own and reach the game
// only through the main thread's hand-over queue and atomic callbacks.

namespace
{
using testsupport::Body;

// The callbacks are plain function pointers that cannot capture a test's locals, so they count in
// globals; these are atomic because several threads may run them.
std::atomic<int> g_nPayCalls{0};
std::atomic<int> g_nExitCalls{0};

void OnPay(const char* szOrder)
{
    // Counting this order alone means a garbled order text shows up as a missing call.
    if (std::string(szOrder) == "order-1")
        ++g_nPayCalls;
}

void OnExit()
{
    ++g_nExitCalls;
}

class GameSdkTest : public testsupport::LoginTest
{
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        g_nPayCalls = 0;
        g_nExitCalls = 0;
        // Strategy() casts the active strategy to CTavruneSDKStrategy. With another one active the
        // cast gives null, and the tests dereference the result unchecked.
        Logic()->GetLoginLogic()->ChangeStrategy(EStrategy_TavruneSDK);
    }

    void TearDown() override
    {
        // An SDK answer may still be under way on another thread. It is joined before the
        // callbacks and the global instance are cleared. Tests that never call UseSdk have no
        // object here.
        if (m_pSdk)
            m_pSdk->joinAnswers();
        engine::IGameSdk::setInstance(nullptr);
        sdk::GameSdk::setLoginCallback(nullptr);
        sdk::GameSdk::setLogoutCallback(nullptr);
        LoginTest::TearDown();
        // Freed last, when the global pointer to it is already null and the base tear-down has
        // finished.
        m_pSdk.reset();
    }

    engine::DesktopGameSdk& UseSdk(engine::DesktopGameSdk::ELoginAnswer eAnswer)
    {
        engine::DesktopGameSdk::Settings settings;
        settings.eLoginAnswer = eAnswer;
        settings.nAnswerDelayMs = 5;
        m_pSdk.reset(new engine::DesktopGameSdk(settings));
        // The global instance gets a bare pointer; m_pSdk keeps the ownership.
        engine::IGameSdk::setInstance(m_pSdk.get());
        return *m_pSdk;
    }

    static CGameLogicMgr* Logic() { return CGameLogicMgr::m_pInstance; }
    static CTavruneSDKStrategy* Strategy()
    {
        return dynamic_cast<CTavruneSDKStrategy*>(Logic()->GetLoginLogic()->GetStrategy());
    }
    static int LoginCalls(const engine::DesktopGameSdk& sdk)
    {
        int nCalls = 0;
        for (const engine::DesktopGameSdk::Call& call : sdk.getCalls())
            nCalls += call.strMethod == "login" ? 1 : 0;
        return nCalls;
    }

    std::unique_ptr<engine::DesktopGameSdk> m_pSdk;
};

TEST_F(GameSdkTest, ALoginAnswerFromAnotherThreadReachesTheStrategyOnTheMainThread)
{
    // Before the start screen installed the callback the native does nothing.
    std::thread([] { Java_com_tavrune_sdk_GameSDK_nativeLoginCallback("official", "p", "s"); }).join();
    // Waiting out the limit shows that nothing was queued at all, not just that the queue had not
    // run yet.
    EXPECT_FALSE(PumpUntil([] { return !Strategy()->GetSession().empty(); }, 20));
    EXPECT_EQ(Strategy()->GetSession(), "");

    sdk::GameSdk::setLoginCallback(&LoginCallback);
    std::thread([] { Java_com_tavrune_sdk_GameSDK_nativeLoginCallback("official", "plat-7", "sess-7"); })
        .join();
    // Stored only when the main thread runs the hand-over queue.
    EXPECT_EQ(Strategy()->GetSession(), "");
    // The test never sets the logout callback itself. The login path installs it, and does so
    // without waiting for the queue.
    EXPECT_EQ(sdk::GameSdk::getLogoutCallback(), &LogoutCallback);
    ASSERT_TRUE(PumpUntil([] { return Strategy()->GetSession() == "sess-7"; }));
    EXPECT_EQ(Strategy()->GetChannel(), "official");
    EXPECT_EQ(Strategy()->GetPlatformId(), "plat-7");
}

TEST_F(GameSdkTest, AFailedLoginAsksTheSdkAgainFromTheMainThread)
{
    engine::DesktopGameSdk& sdk = UseSdk(engine::DesktopGameSdk::LOGIN_EMPTY_FIRST);
    sdk::GameSdk::setLoginCallback(&LoginCallback);
    sdk::GameSdk::login();
    // The empty answer leaves the fields as they were and calls login again.
    ASSERT_TRUE(PumpUntil([&] { return LoginCalls(sdk) == 2; }));
    // Pumping stops as soon as the second login call is recorded. Its answer can be stored only by
    // a later pump, so the fields still show the effect of the empty first answer.
    EXPECT_EQ(Strategy()->GetChannel(), "");
    ASSERT_TRUE(PumpUntil([] { return !Strategy()->GetSession().empty(); }));
    EXPECT_EQ(Strategy()->GetChannel(), "official");
    EXPECT_EQ(Strategy()->GetSession().size(), 32u);
    // Still two calls: a good answer ends the retries.
    EXPECT_EQ(LoginCalls(sdk), 2);
}

TEST_F(GameSdkTest, ASdkThatNeverAnswersLeavesTheStrategyEmpty)
{
    engine::DesktopGameSdk& sdk = UseSdk(engine::DesktopGameSdk::LOGIN_NEVER_ANSWER);
    sdk::GameSdk::setLoginCallback(&LoginCallback);
    sdk::GameSdk::login();
    EXPECT_FALSE(PumpUntil([] { return !Strategy()->GetSession().empty(); }, 50));
    EXPECT_EQ(LoginCalls(sdk), 1);
    // One call and no answer tell silence apart from an empty answer, which would have asked
    // again.
    EXPECT_EQ(sdk.getLoginAnswerCount(), 0);
}

TEST_F(GameSdkTest, PayAndExitCallbacksFireOnceEach)
{
    engine::DesktopGameSdk& sdk = UseSdk(engine::DesktopGameSdk::LOGIN_ANSWER);
    sdk::GameSdk::pay(6, 600, "a", "b", "c", "d", "e", "f", &OnPay);
    sdk::GameSdk::exit(&OnExit);
    ASSERT_EQ(sdk.getCalls().size(), 2u);
    EXPECT_EQ(sdk.getCalls()[0].strMethod, "pay");
    // The arguments are recorded as text in call order, without the callback.
    EXPECT_EQ(sdk.getCalls()[0].vecArgs,
              (std::vector<std::string>{"6", "600", "a", "b", "c", "d", "e", "f"}));
    // Two threads race for each callback; each fires once.
    std::vector<std::thread> threads;
    // Four threads call both natives, so each callback has four chances and may use one. That
    // holds only if taking the pointer and clearing it are one atomic step; with a separate read
    // and clear, two threads could both see it set.
    for (int i = 0; i < 4; ++i)
        threads.emplace_back(
            []
            {
                Java_com_tavrune_sdk_GameSDK_nativePayCallback("order-1");
                Java_com_tavrune_sdk_GameSDK_nativeExitCallback();
            });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(g_nPayCalls.load(), 1);
    EXPECT_EQ(g_nExitCalls.load(), 1);
    EXPECT_EQ(sdk::GameSdk::getPayCallback(), nullptr);
    EXPECT_EQ(sdk::GameSdk::getExitCallback(), nullptr);
}

TEST_F(GameSdkTest, LoginSucStoresTheRoleIdAndSends44OnTheNextFrame)
{
    // This text comes back as the number 77 in the body of message 44.
    AddRecord<CConfigInfo>(TABLE_CHANNEL_CONFIG, 1)->SetInfo("77");
    ASSERT_TRUE(Net()->SendLoginLinkCheck(EConnectType_New));
    ASSERT_TRUE(Server().WaitForFrames(1, 3000));
    // The link check has already sent a frame of its own. Dropping it leaves just the frames
    // caused by LoginSuc, so the indexes 0 and 1 below hold.
    Server().ClearFrames();
    std::thread([] { Java_com_cardquiz_client_AppReflect_LoginSuc(42, "sdk-user", "sdk-session"); }).join();
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("RoleId"), "");
    EXPECT_FALSE(Server().WaitForFrames(1, 50));

    ASSERT_TRUE(
        PumpUntil([] { return engine::UserDefault::getInstance()->getStringForKey("RoleId") == "42"; }));
    ASSERT_TRUE(Server().WaitForFrames(2, 3000));
    const std::vector<CLoopbackGameServer::SFrame> frames = Server().GetFrames();
    EXPECT_EQ(frames[0].nMsgId, 37u);
    EXPECT_EQ(frames[1].nMsgId, 44u);
    const std::string ip = Platform().GetIpAddress();
    EXPECT_EQ(frames[1].body, CLoopbackGameServer::Bytes(Body()
                                                             .Text(Platform().GetUUID())
                                                             .Text("sdk-user")
                                                             .Text(Platform().GetUniqueIdentifier())
                                                             .Text(ip)
                                                             .Text("sdk-session")
                                                             .I(77)
                                                             .Text(ip)));
}

TEST_F(GameSdkTest, ALogoutDuringAFightReturnsToTheStartScreenOnTheNextFrame)
{
    sdk::GameSdk::setLoginCallback(&LoginCallback);
    // Called directly on the main thread so that the logout callback is in place before the native
    // logout needs it.
    LoginCallback("official", "p", "s");
    Logic()->GetClientStateMgr()->EnterState(EClientState_Fight);
    std::thread([] { Java_com_tavrune_sdk_GameSDK_nativeLogoutCallback(); }).join();
    EXPECT_EQ(Logic()->GetClientStateMgr()->GetCurState(), EClientState_Fight);
    // A single frame is enough to run the queued logout.
    UI().FrameOnMove(0.016f);
    EXPECT_EQ(Logic()->GetClientStateMgr()->GetCurState(), EClientState_Login);
    const std::vector<std::string>& calls = UI().m_vecCalls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "show 49"), calls.end());
}

} // namespace
