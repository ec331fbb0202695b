/*
 * Exercises the start screen and the server list screen against an HTTP server with two replies
 * the tests can swap, one for the list and one for the open check. A server stored in slot 1
 * before MakeScreen spares the list request; otherwise the reply fills that slot. ClickEnterGame
 * passes the closed status, the network state and the open check before it reaches the login
 * strategy. Tests see the outcome in a recording strategy, the message box or the game server's
 * frames. HTTP replies are handled while a test pumps, so waiting means pumping with a condition.
 * The list parser is also tested by itself.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Button.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/Text.h"
#include "engine/UserDefault.h"
#include "engine/desktop/DesktopGameSdk.h"

#include "support/LoginFixture.h"
#include "devserver/LoopbackHttpServer.h"
#include "support/TempDir.h"

#include "Net/NetLogic.h"
#include "UI/framework/MsgBoxYesNo.h"
#include "UI/login/LoginGameUI.h"
#include "UI/login/LoginSelectServerUI.h"
#include "UI/login/ServerListItemUI.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "login/GameSdk.h"
#include "login/LoginLogic.h"
#include "login/ServerList.h"
#include "login/StrategyInterface.h"
#include "login/TavruneSDKStrategy.h"
#include "tables/ConfigInfo.h"
#include "tables/GameConfigMgr.h"
#include "tables/SDKChannel.h"
#include "tables/UIConfig.h"

// The start screen over loopback HTTP and game servers: the server list at the first
// start, the SDK login after each show, and the open check before the login.

namespace
{
using Reply = testsupport::LoopbackHttpServer::Reply;
using Request = testsupport::LoopbackHttpServer::Request;

// A count line is followed by five lines per server, with values derived from its number: i = 2
// gives port 7002, version 1.0.2, status 2 and name S2. The status is i % 4, so it runs 1, 2, 3, 0
// and starts over. There is no id line, which is why listed servers are expected to have id -1.
std::string ListBody(int nServers, const char* szEol = "\r\n")
{
    std::string strBody = "num = " + std::to_string(nServers) + szEol;
    for (int i = 1; i <= nServers; ++i)
        strBody += std::string("ip = 10.0.0.") + std::to_string(i) + szEol +
                   "port = " + std::to_string(7000 + i) + szEol + "version = 1.0." + std::to_string(i) +
                   szEol + "status = " + std::to_string(i % 4) + szEol + "name = S" + std::to_string(i) +
                   szEol;
    return strBody;
}

// Records the facade's calls instead of sending.
class CRecordingStrategy : public CStrategyInterface
{
public:
    // The vector is borrowed. In these tests it is a local of the test body and gone by TearDown,
    // so no login may reach the strategy after that.
    explicit CRecordingStrategy(std::vector<std::string>* pCalls)
        : m_pCalls(pCalls)
    {
    }
    // The account goes into the entry, so a test can tell which name and password were used and
    // not just that a login happened.
    void LoginServer(std::string& strUser, std::string& strPassword, std::string&) override
    {
        m_pCalls->push_back("login " + strUser + " " + strPassword);
    }
    // These calls leave no entry. If the screen made one of them in place of a login, the test
    // would find the list empty.
    void RegisterUser(std::string&, std::string&, std::string&, std::string&) override {}
    void RegisterLoginUser(std::string&, std::string&, std::string&, std::string&) override {}
    void ModifyPassword(std::string&, std::string&, std::string&, std::string&) override {}
    void LoginBind(std::string&, std::string&, std::string&, std::string&) override {}
    void AnonymityLogin(std::string&, std::string) override { m_pCalls->push_back("guest"); }

private:
    std::vector<std::string>* m_pCalls;
};

// Owns the HTTP server, its two replies and the optional SDK, and builds both screens. Slot 1, the
// platform and the SDK are set up before MakeScreen, because creating the screen is what starts
// the list request when no server is remembered.
class LoginGameUITest : public testsupport::LoginTest
{
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        AddText(220, "not open");
        AddText(257, "closed");
        AddText(262, " (closed)");
        AddText(114, "Guest ");
        m_pHttp.reset(new testsupport::LoopbackHttpServer(
            [this](const Request& request)
            {
                // The reply is copied while the lock is held, so a test can change it for the next
                // request. Any target other than "/list" gets the open check reply.
                std::lock_guard<std::mutex> lock(m_mutex);
                return request.strTarget == "/list" ? m_listReply : m_openReply;
            }));
        AddRecord<CConfigInfo>(TABLE_GAME_CONFIG, EGameConfig_ServerListUrl)->SetInfo(m_pHttp->url("/list"));
        Net()->SetOpenCheckPort(m_pHttp->port());
        m_listReply.strBody = ListBody(2);
        m_openReply.strBody = "success";
        // The row layout of the server list (type 113).
        engine::FileUtils::getInstance()->setResourceRoot(m_res.path());
        engine::FileUtils::getInstance()->setSearchPaths({m_res.path()});
        // The name has to match the file written next, UI/ServerRow.ExportJson, which holds the
        // row's widgets.
        AddRecord<CUIConfig>(TABLE_UI_CONFIG, EUIType_SelectServerUI)->SetName("ServerRow");
        m_res.writeFile("UI/ServerRow.ExportJson", R"({"root": {"class": "Layout", "name": "row", "tag": 1,
            "width": 400, "height": 60, "children": [
              {"class": "Button", "tag": 27, "width": 180, "height": 50},
              {"class": "Button", "tag": 28, "x": 200, "width": 180, "height": 50},
              {"class": "ImageView", "tag": 45}, {"class": "ImageView", "tag": 46},
              {"class": "ImageView", "tag": 47}, {"class": "ImageView", "tag": 48}]}})");
    }

    // The order matters. Pending SDK answers are joined before anything is taken down, and the
    // HTTP client goes before the server it talks to. The global SDK pointer is cleared before
    // m_pSdk frees the object behind it.
    void TearDown() override
    {
        if (m_pSdk)
            m_pSdk->joinAnswers();
        engine::HttpClient::destroyInstance();
        m_pHttp.reset();
        CServerListItemUI::ReleaseTemplate();
        LoginTest::TearDown();
        engine::IGameSdk::setInstance(nullptr);
        m_pSdk.reset();
    }

    // The layout of screen 49, built in code.
    static engine::Layout* BuildRoot()
    {
        // The nesting counts as much as the tags: the helpers below reach the name text 15 and the
        // images 16 and 43 through panel 11, and the account panel is looked up as 9 directly
        // under the root.
        engine::Layout* pRoot = engine::Layout::create();
        // Returns the child, so that a panel just added can be the parent in the next calls.
        auto add = [](engine::Widget* pParent, engine::Widget* pChild, int nTag)
        {
            pChild->setTag(nTag);
            pParent->addChild(pChild);
            return pChild;
        };
        add(pRoot, engine::Button::create(), 19);
        add(pRoot, engine::Button::create(), 42);
        engine::Widget* pAccount = add(pRoot, engine::Layout::create(), 9);
        add(pAccount, engine::Text::create(), 33);
        engine::Widget* pServer = add(pRoot, engine::Layout::create(), 11);
        add(pServer, engine::Button::create(), 17);
        add(pServer, engine::Text::create(), 15);
        add(pServer, engine::ImageView::create(), 16);
        add(pServer, engine::ImageView::create(), 43);
        add(pRoot, engine::Text::create(), 40);
        return pRoot;
    }

    // Enters the screen in the map before InitUI runs. A test that needs a second screen has to
    // take the first out of the map and release it itself, as the loop over the list replies does.
    CLoginGameUI* MakeScreen()
    {
        CLoginGameUI* pScreen = new CLoginGameUI();
        engine::Layout* pRoot = BuildRoot();
        pScreen->addChild(pRoot);
        UI().m_mapScreens[EUIType_LoginGameUI] = pScreen;
        pScreen->InitUI(pRoot);
        return pScreen;
    }

    static engine::Text* ServerName(CLoginGameUI* pScreen)
    {
        // The cast relies on BuildRoot having created the widget with tag 15 as a Text.
        return static_cast<engine::Text*>(
            pScreen->GetRootWidget()->getWidgetChildByTag(11)->getWidgetChildByTag(15));
    }
    static engine::Widget* ServerChild(CLoginGameUI* pScreen, int nTag)
    {
        return pScreen->GetRootWidget()->getWidgetChildByTag(11)->getWidgetChildByTag(nTag);
    }

    // Frames with the HTTP replies until the condition holds.
    static bool PumpHttp(const std::function<bool()>& condition, int nTimeoutMs = 3000)
    {
        // Replies are handled right before the condition is tested, so the condition can read what
        // a reply has just changed. A condition that stays false pumps for the whole timeout;
        // tests use that with 100 ms to give an unwanted effect time to appear.
        return PumpUntil(
            [&condition]()
            {
                engine::HttpClient::getInstance()->runPendingCallbacks();
                return condition();
            },
            nTimeoutMs);
    }

    // Fills slot 1, and has to run before MakeScreen to keep the screen from asking for the list.
    // With status 1 a click on enter goes on to the open check, with status 3 it is refused as
    // closed.
    void RememberServer(int nStatus, int nPort)
    {
        SServerInfo info;
        info.nId = 4;
        info.strIp = "127.0.0.1";
        info.nPort = nPort;
        info.nStatus = nStatus;
        info.strName = "Home";
        SServerList::WriteSlot(1, info);
    }

    // A fresh message box, so the next message can be told apart.
    void ShowNothing()
    {
        // A reference to the map entry, so the new box takes the place of the old one. The entry
        // must already hold a box, because release() is called on it without a check.
        CUIBase*& pBox = UI().m_mapScreens[EUIType_MsgBoxYesNo];
        pBox->release();
        pBox = new CMsgBoxYesNo();
    }

    // List and open check both go to this server, so a count of 0 means that neither was sent.
    size_t HttpRequests() const { return m_pHttp->requests().size(); }

    // m_pSdk keeps ownership while the raw pointer serves as the global instance until TearDown
    // clears it. Answers are delayed by 5 ms, so a test has to keep pumping before it can expect a
    // session.
    engine::DesktopGameSdk& UseSdk()
    {
        engine::DesktopGameSdk::Settings settings;
        settings.nAnswerDelayMs = 5;
        m_pSdk.reset(new engine::DesktopGameSdk(settings));
        engine::IGameSdk::setInstance(m_pSdk.get());
        return *m_pSdk;
    }

    // The server list screen with a root built in code, waiting for its list.
    CLoginSelectServerUI* MakeList()
    {
        engine::Layout* pRoot = engine::Layout::create();
        engine::Layout* pBack = engine::Layout::create();
        pBack->setTag(5);
        pRoot->addChild(pBack);
        // Both panels hang under panel 5 and hold one list each: panel 30 gets list 31, panel 33
        // gets list 40.
        for (int nPanel : {30, 33})
        {
            engine::Layout* pPanel = engine::Layout::create();
            pPanel->setTag(nPanel);
            pBack->addChild(pPanel);
            engine::ListView* pList = engine::ListView::create();
            pList->setTag(nPanel == 30 ? 31 : 40);
            pPanel->addChild(pList);
        }
        CLoginSelectServerUI* pScreen = new CLoginSelectServerUI();
        pScreen->addChild(pRoot);
        UI().m_mapScreens[EUIType_LoginSelectServerUI] = pScreen;
        pScreen->InitUI(pRoot);
        return pScreen;
    }

    // A null name stands for a hidden button: Shows(row, "S5", nullptr) holds when the left button
    // reads S5 and the right one is hidden. A null row gives false before a button is touched.
    static bool Shows(CServerListItemUI* pRow, const char* szLeft, const char* szRight)
    {
        auto side = [](engine::Button* pButton, const char* szName)
        {
            return szName == nullptr ? !pButton->isVisible()
                                     : pButton->isVisible() && pButton->getTitleText() == szName;
        };
        return pRow != nullptr && side(pRow->GetLeftButton(), szLeft) &&
               side(pRow->GetRightButton(), szRight);
    }

    testsupport::TempDir m_res;
    // Guards the two replies below, which the HTTP handler reads and the tests change between
    // requests.
    std::mutex m_mutex;
    Reply m_listReply;
    Reply m_openReply;
    std::unique_ptr<testsupport::LoopbackHttpServer> m_pHttp;
    std::unique_ptr<engine::DesktopGameSdk> m_pSdk;
};

// Slot 1 is empty, so the screen asks for the list. The default body has two servers, and the
// expected values are those ListBody derives for i = 2.
TEST_F(LoginGameUITest, AFirstStartStoresTheLastListedServerUnderTheFirstSlot)
{
    CLoginGameUI* pScreen = MakeScreen();
    // The name key is filled once the reply has been handled, which makes it the signal to wait
    // for.
    ASSERT_TRUE(
        PumpHttp([] { return !engine::UserDefault::getInstance()->getStringForKey("ServerName1").empty(); }));
    engine::UserDefault* pStore = engine::UserDefault::getInstance();
    EXPECT_EQ(pStore->getStringForKey("ServerName1"), "S2");
    EXPECT_EQ(pStore->getStringForKey("ServerIp1"), "10.0.0.2");
    EXPECT_EQ(pStore->getIntegerForKey("ServerPort1"), 7002);
    EXPECT_EQ(pStore->getIntegerForKey("Status1"), 2);
    EXPECT_EQ(pStore->getIntegerForKey("ServerId1"), -1);
    EXPECT_EQ(pScreen->GetSelectServerInfo().strVersion, "1.0.2");
    // The network logic connects to it while the screen exists.
    EXPECT_EQ(Net()->GetServerPort(0), 7002);
    pScreen->OnShowPanel();
    EXPECT_EQ(ServerName(pScreen)->getString(), "S2");
    EXPECT_TRUE(ServerChild(pScreen, 16)->isVisible());
    EXPECT_FALSE(ServerChild(pScreen, 43)->isVisible());
    // Without the screen the network logic takes the remembered server again.
    pStore->setIntegerForKey("ServerPort1", 7100);
    // The key now says 7100 while the screen still holds 7002, so the port read after the release
    // tells which of the two is in use.
    pScreen->ReleaseUI();
    EXPECT_EQ(Net()->GetServerPort(0), 7100);
}

TEST_F(LoginGameUITest, ListRepliesThatCarryNoServerLeaveTheSelection)
{
    // Of these bodies only "num = 0" parses. The still empty selection is then written, and the
    // port key falls from 1234 to 0. The other replies write nothing and leave 1234.
    struct SCase
    {
        std::string strBody;
        int nStatus;
        bool bWritten; // the previous selection is written under the "1" keys
    } cases[] = {{"", 200, false}, {"garbage", 200, false}, {"num = 0\r\n", 200, true}, {"", 500, false}};
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.strBody);
        // The empty name makes this a first start again and brings on the list request. The 1234
        // is a marker that shows whether the port key was written.
        engine::UserDefault::getInstance()->setStringForKey("ServerName1", "");
        engine::UserDefault::getInstance()->setIntegerForKey("ServerPort1", 1234);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_listReply.strBody = test.strBody;
            m_listReply.nStatus = test.nStatus;
        }
        // Taken before MakeScreen, because the server's request count adds up over the cases.
        const size_t nBefore = HttpRequests();
        CLoginGameUI* pScreen = MakeScreen();
        ASSERT_TRUE(PumpHttp([&] { return HttpRequests() > nBefore; }));
        // The request has arrived, but its reply may not be handled yet. As most of these replies
        // change nothing, there is no condition to wait for, just a fixed time.
        PumpHttp([] { return false; }, 100);
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("ServerPort1"),
                  test.bWritten ? 0 : 1234);
        EXPECT_EQ(pScreen->GetSelectServerInfo().nId, -1);
        EXPECT_EQ(pScreen->GetSelectServerInfo().strName, "");
        // Removed from the map first, so that no pointer to a released screen is left there when
        // the next case builds its own.
        UI().m_mapScreens.erase(EUIType_LoginGameUI);
        pScreen->release();
    }
}

TEST_F(LoginGameUITest, TheSdkLoginStartsOnTheTenthFrameAfterEachShow)
{
    RememberServer(1, Server().GetPort());
    engine::DesktopGameSdk& sdk = UseSdk();
    CLoginGameUI* pScreen = MakeScreen();
    EXPECT_EQ(HttpRequests(), 0u); // a remembered server needs no list
    // Counts by method name, so other calls into the SDK do not disturb the numbers.
    auto logins = [&sdk]()
    {
        int n = 0;
        for (const auto& call : sdk.getCalls())
            n += call.strMethod == "login" ? 1 : 0;
        return n;
    };
    // Nine frames leave the count as it was, the tenth raises it by one, and twenty more do not
    // raise it again. The second round checks that OnShowPanel starts the frame count over.
    for (int nShow = 1; nShow <= 2; ++nShow)
    {
        pScreen->OnShowPanel();
        for (int nFrame = 1; nFrame <= 9; ++nFrame)
            pScreen->FrameOnMove(0.016f);
        EXPECT_EQ(logins(), nShow - 1);
        pScreen->FrameOnMove(0.016f);
        EXPECT_EQ(logins(), nShow);
        for (int nFrame = 0; nFrame < 20; ++nFrame)
            pScreen->FrameOnMove(0.016f);
        EXPECT_EQ(logins(), nShow);
    }
    // Strategy 2: the account panel is hidden and its text does nothing.
    EXPECT_FALSE(pScreen->GetRootWidget()->getWidgetChildByTag(9)->isVisible());
    // Forgets the calls recorded so far, so an empty list afterwards speaks for this click alone.
    UI().m_vecCalls.clear();
    pScreen->OnClickUserName(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_TRUE(UI().m_vecCalls.empty());
}

TEST_F(LoginGameUITest, AnOpenServerLogsInThroughTheSdkSessionWithRequest52)
{
    // The remembered port is that of the loopback game server, so the login frame ends up where
    // GetFrames can find it.
    RememberServer(1, Server().GetPort());
    UseSdk();
    Logic()->GetLoginLogic()->ChangeStrategy(EStrategy_TavruneSDK);
    CSDKChannel* pChannel = AddRecord<CSDKChannel>(TABLE_SDK_CHANNEL, 1);
    pChannel->SetAlias("official");
    pChannel->SetChannelId(1005);
    CLoginGameUI* pScreen = MakeScreen();
    pScreen->OnShowPanel();
    // GetSession is needed from the concrete class. A null result would mean that ChangeStrategy
    // had installed another one.
    auto* pStrategy = dynamic_cast<CTavruneSDKStrategy*>(Logic()->GetLoginLogic()->GetStrategy());
    ASSERT_NE(pStrategy, nullptr);
    // Each round moves the screen by one frame: the tenth starts the SDK login, and the later ones
    // give the answer time to arrive. The click has to wait for it, because the session travels in
    // request 52.
    ASSERT_TRUE(PumpUntil(
        [&]()
        {
            pScreen->FrameOnMove(0.016f);
            return !pStrategy->GetSession().empty();
        }));
    pScreen->ClickEnterGame(nullptr, engine::TOUCH_EVENT_ENDED);
    // The login carries the session the SDK gave, as its last text.
    const std::string strSession = pStrategy->GetSession();
    EXPECT_TRUE(PumpHttp(
        [this, &strSession]()
        {
            // The session is searched for in the raw bytes, since it is one field among several in
            // the body. Other frames, such as the version check, are passed over by their id.
            for (const CLoopbackGameServer::SFrame& frame : Server().GetFrames())
            {
                const std::string strBody(frame.body.begin(), frame.body.end());
                if (frame.nMsgId == 52 && strBody.find(strSession) != std::string::npos)
                    return true;
            }
            return false;
        }));
    const std::vector<Request> requests = m_pHttp->requests();
    // The single request is the open check. The list was not asked for, because slot 1 already
    // held a server.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].strMethod, "POST");
    EXPECT_EQ(requests[0].strTarget, "/test.api");
    EXPECT_EQ(requests[0].strBody, "test");
    EXPECT_EQ(MessageType(), 0);
}

TEST_F(LoginGameUITest, AnyOpenCheckAnswerButSuccessShowsText220)
{
    RememberServer(1, Server().GetPort());
    std::vector<std::string> calls;
    Logic()->GetLoginLogic()->SetStrategy(new CRecordingStrategy(&calls));
    CLoginGameUI* pScreen = MakeScreen();
    // The answer has to be exactly "success": one trailing line feed is enough to keep the login
    // from starting. In the refused case body and status play no part, as no reply comes back.
    struct SCase
    {
        std::string strBody;
        int nStatus;
        bool bRefused; // the connection is refused
        bool bLogin;
    } cases[] = {{"success", 200, false, true},
                 {"success\n", 200, false, false},
                 {"", 200, false, false},
                 {"", 500, false, false},
                 {"", 200, true, false}};
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.strBody + "/" + std::to_string(test.nStatus));
        calls.clear();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_openReply.strBody = test.strBody;
            m_openReply.nStatus = test.nStatus;
        }
        // Port 1 on the loopback refuses.
        Net()->SetOpenCheckPort(test.bRefused ? 1 : m_pHttp->port());
        // A message left over from the case before would end the wait below at once.
        ShowNothing();
        pScreen->ClickEnterGame(nullptr, engine::TOUCH_EVENT_ENDED);
        // Either outcome ends the wait, so a wrong one fails in the two checks that follow instead
        // of running into the timeout.
        ASSERT_TRUE(PumpHttp([&] { return !calls.empty() || MessageType() != 0; }));
        EXPECT_EQ(!calls.empty(), test.bLogin);
        EXPECT_EQ(MessageText(), test.bLogin ? "" : "not open");
    }
}

TEST_F(LoginGameUITest, AClosedServerOrNoNetworkStopsBeforeAnyRequest)
{
    std::vector<std::string> calls;
    Logic()->GetLoginLogic()->SetStrategy(new CRecordingStrategy(&calls));
    // Status 3 shows twice: text 262 is appended to the name on the screen, and the click ends in
    // text 257.
    RememberServer(3, Server().GetPort());
    CLoginGameUI* pScreen = MakeScreen();
    pScreen->OnShowPanel();
    EXPECT_EQ(ServerName(pScreen)->getString(), "Home (closed)");
    pScreen->ClickEnterGame(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_EQ(MessageText(), "closed");

    // The same server with status 1, so that the next click gets past the closed status and meets
    // the missing network.
    SServerInfo open = pScreen->GetSelectServerInfo();
    open.nStatus = 1;
    pScreen->SetSelectServerInfo(&open);
    EXPECT_EQ(Logic()->GetServerName(), "Home");
    engine::DesktopAppPlatform::Settings offline;
    offline.bNetActive = false;
    UsePlatform(offline);
    // The load-fail panel instead of the check.
    ShowNothing();
    pScreen->ClickEnterGame(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_EQ(MessageType(), 0);
    // Gives a check that was sent after all time to arrive. The remembered server rules out a list
    // request too, so the count has to be 0.
    PumpHttp([] { return false; }, 100);
    EXPECT_EQ(HttpRequests(), 0u);
    EXPECT_TRUE(calls.empty());
}

TEST_F(LoginGameUITest, TheAccountServiceStrategyLogsInAsAGuestUnlessTheAccountIsValid)
{
    engine::DesktopAppPlatform::Settings settings;
    // With strategy 1 the screen decides between account and guest login by the stored keys. The
    // platform is replaced before MakeScreen so the screen is built with this setting.
    settings.nLoginStrategy = 1;
    UsePlatform(settings);
    RememberServer(1, Server().GetPort());
    std::vector<std::string> calls;
    Logic()->GetLoginLogic()->SetStrategy(new CRecordingStrategy(&calls));
    CLoginGameUI* pScreen = MakeScreen();
    engine::UserDefault* pStore = engine::UserDefault::getInstance();
    // The last two cases pair one bad field with a good one, so a screen that checked just the
    // name or just the password would fail one of them.
    struct SCase
    {
        const char* szUser;
        const char* szPassword;
        int nGuest;
        const char* szRoleId;
        std::string strCall;
    } cases[] = {
        {"", "", 0, "", "guest"},
        {"a@b.com", "secret1", 0, "", "login a@b.com secret1"},
        {"a@b.com", "secret1", 1, "9", "guest"},    // a guest whatever the name holds
        {"not-a-mail", "secret1", 0, "9", "guest"}, // a failing name
        {"a@b.com", "bad", 0, "9", "guest"},        // a failing password
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.szUser + std::string("/") + test.szPassword);
        // All four keys are written for each case, so nothing carries over from the one before.
        // The password goes through the protected setter, the same way the login requests store
        // it.
        pStore->setStringForKey("UserName", test.szUser);
        pStore->setProtectedStringForKey("Password", test.szPassword);
        pStore->setIntegerForKey("Anonymity", test.nGuest);
        pStore->setStringForKey("RoleId", test.szRoleId);
        calls.clear();
        pScreen->ClickEnterGame(nullptr, engine::TOUCH_EVENT_ENDED);
        // The "success" reply from SetUp lets each click through the open check, so the strategy
        // is called in all cases and only the kind of call differs.
        ASSERT_TRUE(PumpHttp([&] { return !calls.empty(); }));
        EXPECT_EQ(calls[0], test.strCall);
    }
    // With strategy 1 the account text opens the account form.
    UI().m_vecCalls.clear();
    pScreen->OnClickUserName(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_EQ(UI().m_vecCalls, std::vector<std::string>{"show 51"});
}
TEST_F(LoginGameUITest, TheListShowsEveryServerInRowsOfTwoOnceItArrives)
{
    // The row count is half the servers, rounded up: 5 servers give 3 rows, with S5 alone in the
    // last. Of 1000 servers the parser keeps 999, so row 500 holds S999 and a hidden right button.
    // A list of 0 servers still counts as received.
    struct SCase
    {
        int nServers;
        size_t nRows;
        const char* szLastLeft;
        const char* szLastRight;
    } cases[] = {
        {5, 3, "S5", nullptr}, {4, 2, "S3", "S4"}, {0, 0, nullptr, nullptr}, {1000, 500, "S999", nullptr}};
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.nServers);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_listReply.strBody = ListBody(test.nServers);
        }
        UI().m_vecCalls.clear();
        CLoginSelectServerUI* pList = MakeList();
        ASSERT_TRUE(PumpHttp([pList] { return pList->IsListReceived(); }));
        // The screen asks to be shown by itself when the list arrives, and does so once.
        EXPECT_EQ(UI().m_vecCalls, std::vector<std::string>{"show 50"});
        ASSERT_EQ(pList->GetAllRowCount(), test.nRows);
        if (test.nRows > 0)
        {
            EXPECT_TRUE(Shows(pList->GetAllRow(0), "S1", "S2"));
            EXPECT_TRUE(Shows(pList->GetAllRow(test.nRows - 1), test.szLastLeft, test.szLastRight));
        }
        UI().m_mapScreens.erase(EUIType_LoginSelectServerUI);
        pList->release();
    }
}

TEST_F(LoginGameUITest, AFailedListReplyLeavesTheListHidden)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_listReply.nStatus = 500;
    }
    CLoginSelectServerUI* pList = MakeList();
    // Waits for the request to reach the server, then pumps on so the failed reply can be handled
    // before the checks.
    ASSERT_TRUE(PumpHttp([this] { return HttpRequests() > 0; }));
    PumpHttp([] { return false; }, 100);
    EXPECT_FALSE(pList->IsListReceived());
    EXPECT_TRUE(UI().m_vecCalls.empty());
    pList->OnShowPanel(); // before the list arrived it does nothing
    // The row object is there, but without a widget, which shows that OnShowPanel built nothing.
    EXPECT_EQ(pList->GetLatestRow(0)->GetRowWidget(), nullptr);
}

TEST_F(LoginGameUITest, RecentSlotsKeepTheirNumbers)
{
    SServerInfo third;
    third.strName = "Third";
    third.nStatus = 0;
    // Slot n belongs in row (n - 1) / 2, on the left when n is odd, so slot 3 is the left side of
    // row 1. The empty slots 1 and 2 are not closed up, which leaves row 0 blank although one
    // recent server is counted.
    SServerList::WriteSlot(3, third);
    CLoginSelectServerUI* pList = MakeList();
    ASSERT_TRUE(PumpHttp([pList] { return pList->IsListReceived(); }));
    pList->OnShowPanel();
    EXPECT_EQ(pList->GetServerList().nRecentCount, 1);
    EXPECT_TRUE(Shows(pList->GetLatestRow(0), nullptr, nullptr));
    EXPECT_TRUE(Shows(pList->GetLatestRow(1), "Third", nullptr));
}

TEST_F(LoginGameUITest, PickingAServerHandsItToTheStartScreenAndMakesItRecent)
{
    RememberServer(1, 9000); // recent slot 1 is "Home"
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_listReply.strBody = ListBody(3); // statuses 1, 2, 3
    }
    // The start screen is created first, so it is in place when the list screen hands over the
    // pick. It sends no list request itself, because "Home" is remembered.
    CLoginGameUI* pStart = MakeScreen();
    CLoginSelectServerUI* pList = MakeList();
    ASSERT_TRUE(PumpHttp([pList] { return pList->IsListReceived(); }));
    engine::UserDefault* pStore = engine::UserDefault::getInstance();

    // Server 2 (status 2): the status marker, a bright name.
    UI().m_vecCalls.clear();
    // Row 0 holds S1 on the left and S2 on the right, so the right click picks S2.
    pList->GetAllRow(0)->ButtonRightClick(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_EQ(UI().m_vecCalls, std::vector<std::string>{"hide 50"});
    EXPECT_EQ(pStart->GetSelectServerInfo().strName, "S2");
    EXPECT_EQ(Logic()->GetServerName(), "S2");
    EXPECT_EQ(Net()->GetServerPort(0), 7002);
    EXPECT_EQ(ServerName(pStart)->getString(), "S2");
    EXPECT_TRUE(ServerChild(pStart, 16)->isVisible());
    EXPECT_FALSE(ServerChild(pStart, 43)->isVisible());
    EXPECT_EQ(pStore->getStringForKey("ServerName1"), "S2");
    // The former front server moves back one slot and keeps its port.
    EXPECT_EQ(pStore->getStringForKey("ServerName2"), "Home");
    EXPECT_EQ(pStore->getIntegerForKey("ServerPort2"), 9000);

    // Server 1 (status 1): no marker on the row, a grey name with text 262 at the start.
    CServerListItemUI* pRow = pList->GetAllRow(0);
    // Images 45 and 46 stay hidden while 48 is shown, in a row that pairs S1 with status 1 and S2
    // with status 2.
    EXPECT_FALSE(pRow->GetRowWidget()->getWidgetChildByTag(45)->isVisible());
    EXPECT_FALSE(pRow->GetRowWidget()->getWidgetChildByTag(46)->isVisible());
    EXPECT_TRUE(pRow->GetRowWidget()->getWidgetChildByTag(48)->isVisible());
    pRow->ButtonLeftClick(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_EQ(ServerName(pStart)->getString(), "S1 (closed)");
    EXPECT_FALSE(ServerChild(pStart, 16)->isVisible());
    // The second pick moves the slots back once more, giving S1, S2, Home.
    EXPECT_EQ(pStore->getStringForKey("ServerName3"), "Home");

    // The server already in front writes no key.
    pStore->setStringForKey("ServerName4", "kept");
    // "kept" in slot 4 is a marker: if this repeated pick moved the slots again, "Home" would go
    // from slot 3 to slot 4 and overwrite it.
    pRow->ButtonLeftClick(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_EQ(pStore->getStringForKey("ServerName1"), "S1");
    EXPECT_EQ(pStore->getStringForKey("ServerName2"), "S2");
    EXPECT_EQ(pStore->getStringForKey("ServerName4"), "kept");
    // A closed server's row is grey and the start screen refuses it.
    EXPECT_EQ(pList->GetAllRow(1)->GetLeftButton()->getTitleColor(), engine::Color3B::GRAY);
    // A reused row forgets the grey of the closed server it showed before.
    std::vector<SServerInfo>& servers = pList->GetServerList().vecServers;
    // The reference reaches the screen's own list, so the swap changes what the refresh reads. S1
    // with status 1 takes index 2, the left side of row 1, where S3 with status 3 was shown in
    // grey.
    std::swap(servers[0], servers[2]);
    pList->RefreshAllServerListData(0);
    EXPECT_EQ(pList->GetAllRow(1)->GetLeftButton()->getTitleText(), "S1");
    EXPECT_NE(pList->GetAllRow(1)->GetLeftButton()->getTitleColor(), engine::Color3B::GRAY);
}

// The count line decides whether a body parses at all: without one the result is false, while a
// count of 0 gives true and no servers. Beyond that the count is an upper bound, so 2147483647
// over three servers yields three.
TEST(ServerListTest, ParsingKeepsTheCompletedServersAndBoundsTheCount)
{
    struct SCase
    {
        const char* szName;
        // Where a case puts its own count in front, substr(9) cuts off the one from ListBody: "num
        // = 1" with its CR LF is nine bytes. This works for counts of one digit.
        std::string strBody;
        bool bParsed;
        // In "missing key" the second server stops after its status and is dropped, leaving A. A
        // name that ends with the body and has no line feed still completes its server, as Z
        // shows.
        std::vector<std::string> vecNames;
    } cases[] = {
        {"crlf", ListBody(2), true, {"S1", "S2"}},
        {"lf only", ListBody(2, "\n"), true, {"S1", "S2"}},
        {"no count line", "ip = 1\r\n", false, {}},
        {"count 0", "num = 0\r\n" + ListBody(1).substr(9), true, {}},
        {"huge count", "num = 2147483647\r\n" + ListBody(3).substr(9), true, {"S1", "S2", "S3"}},
        {"missing key",
         "num = 2\r\nip = a\r\nport = 1\r\nversion = v\r\nstatus = 1\r\nname = A\r\n"
         "ip = b\r\nport = 2\r\nversion = v\r\nstatus = 1\r\n",
         true,
         {"A"}},
        {"no '=' and no line end", "num = 1\nip = a\nport = 1\nversion\nstatus 1\nname", true, {}},
        {"last value without line end",
         "num = 1\nip = a\nport = 1\nversion = v\nstatus = 2\nname = Z",
         true,
         {"Z"}},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.szName);
        std::vector<SServerInfo> servers;
        EXPECT_EQ(SServerList::Parse(test.strBody, servers), test.bParsed);
        std::vector<std::string> names;
        for (const SServerInfo& info : servers)
            names.push_back(info.strName);
        EXPECT_EQ(names, test.vecNames);
    }
    std::vector<SServerInfo> servers;
    // Index 2 is the server ListBody builds for i = 3, checked field by field with bare line
    // feeds, so no carriage return is there to strip.
    ASSERT_TRUE(SServerList::Parse(ListBody(3, "\n"), servers));
    EXPECT_EQ(servers[2].strIp, "10.0.0.3");
    EXPECT_EQ(servers[2].nPort, 7003);
    EXPECT_EQ(servers[2].strVersion, "1.0.3");
    EXPECT_EQ(servers[2].nStatus, 3);
    EXPECT_EQ(servers[2].nId, -1);
    // Emptied so that the size below counts this parse alone.
    servers.clear();
    // One server more than the limit: of 1000 listed, 999 are kept.
    ASSERT_TRUE(SServerList::Parse(ListBody(1000), servers));
    EXPECT_EQ(servers.size(), 999u);
}
} // namespace
