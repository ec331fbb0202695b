/*
 * Drives the GM screen with touches and checks what comes out the other end: queued requests,
 * bytes received by a loopback server, posts on the message centre and widget texts. The fixture
 * puts up the singletons, the UI row and the layout, and each test that opens the screen adds the
 * configuration row first, since creation reads it. Text goes into fields and taps go to buttons
 * found by tag. The command test counts queued messages without any server, while the mail test
 * starts one to compare the body byte for byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/LoopbackGameServer.h"
#include "support/ScreenFixture.h"
#include "support/TempDir.h"

#include "engine/Button.h"
#include "engine/EventDispatcher.h"
#include "engine/LoadingBar.h"
#include "engine/Text.h"
#include "engine/TextField.h"

#include "Net/NetLogic.h"
#include "UI/game/GmUI.h"
#include "UI/main/MainUI.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "game/ClientStateMgr.h"
#include "game/GameNetMgr.h"
#include "game/GmCommandHandle.h"
#include "game/Player.h"
#include "tables/ConfigInfo.h"
#include "tables/GameConfigMgr.h"
#include "tables/PlayerLevelParam.h"
#include "tables/SerialTable.h"
#include "tables/UIConfig.h"

// The GM screen on the sample layout: created only when the configuration allows it, its
// command line and its system-mail form.

namespace
{
using Bytes = std::vector<unsigned char>;
using Server = CLoopbackGameServer;

// Keeps the string part of each post in arrival order, so a test can compare a whole sequence and
// not just a count.
struct SRecorder : public engine::Ref
{
    void OnPost(CMsgParam& param) { m_vecPosts.push_back(param.GetString()); }
    std::vector<std::string> m_vecPosts;
};

class GmUITest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // The file name has to match the name in the UI row below, because the screen finds its
        // layout through that row.
        m_res.writeFile("UI/GmUI.ExportJson", testsupport::TempDir::readFile(std::string(TEST_SOURCE_DIR) +
                                                                             "/res/UI/GmUI.ExportJson"));
        CUIConfig* pRow = new CUIConfig();
        pRow->SetId(60);
        pRow->SetName("GmUI");
        pRow->SetOrder(5);
        AddRow(TABLE_UI_CONFIG, pRow);
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        CPlayer::m_pInstance = new CPlayer();
        CMsgCenterMgr* pMsg = CGameLogicMgr::m_pInstance->GetMsgCenterMgr();
        // One recorder per key keeps the two kinds of post apart. Both are fixture members, so the
        // message centre holds plain addresses that TearDown must take back.
        pMsg->RegisterMsg("Exe_LuaFunction", &m_scripts, &SRecorder::OnPost);
        pMsg->RegisterMsg("Newbie_Close", &m_closes, &SRecorder::OnPost);
    }

    // Unregisters the recorders while the message centre still exists, then destroys the player
    // and net manager in reverse order of creation, before the base takes down what they were
    // built on.
    void TearDown() override
    {
        m_server.Stop();
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RemoveRegister(&m_scripts);
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RemoveRegister(&m_closes);
        CPlayer::DestroyInstance();
        CGameNetMgr::DestroyInstance();
        ScreenFixture::TearDown();
    }

    // Creates the table on first use, so a test can add rows of a kind the base fixture did not
    // prepare. An existing table keeps its rows, and the caller does not delete the row
    // afterwards.
    static void AddRow(ETable eTable, CTableBaseInfo* pRow)
    {
        CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
        if (pTables->GetTable(eTable) == nullptr)
            pTables->CreateTable(eTable, new CSerialTable());
        pTables->GetTable(eTable)->PushInfo(pRow);
    }

    // Adds a new row on each call. To change the value later, fetch the row and edit it, as the
    // first test does.
    static void AllowGm(const char* szValue)
    {
        CConfigInfo* pRow = new CConfigInfo();
        pRow->SetId(EGameConfig_GmCommand);
        pRow->SetInfo(szValue);
        AddRow(TABLE_GAME_CONFIG, pRow);
    }

    static CNetLogic* Net() { return CGameNetMgr::m_pInstance->GetNetLogic(); }

    // The port is read after Start, when the server has one, and the address is set before Init. A
    // failed assertion leaves this helper only; the calling test goes on.
    void StartServer()
    {
        ASSERT_TRUE(m_server.Start());
        Net()->SetServerAddress(Server::GetAddress(), m_server.GetPort());
        Net()->SetConnectWaits(300, 100);
        Net()->SetPollInterval(1);
        Net()->Init();
    }

    // The screen from the sample layout; every control it binds is there.
    CGmUI* CreateScreen()
    {
        // A control missing from the layout is reported as a line on standard output, so the
        // output is captured and searched to turn such a line into a test failure. Null is a valid
        // result when the configuration refuses the screen; then no panel is shown.
        testing::internal::CaptureStdout();
        CGmUI* pUI = m_pUI->CreateGmUI();
        const std::string strOut = testing::internal::GetCapturedStdout();
        EXPECT_EQ(std::string::npos, strOut.find("relating dialog control invalid")) << strOut;
        if (pUI != nullptr)
            m_pUI->ShowPanelDirect(EUIType_GmUI);
        return pUI;
    }

    engine::Widget* Control(CGmUI* pUI, int nTag) { return pUI->GetRootWidget()->getWidgetChildByTag(nTag); }
    void Type(CGmUI* pUI, int nTag, const std::string& strText)
    {
        dynamic_cast<engine::TextField*>(Control(pUI, nTag))->setString(strText);
    }
    // Sends a press and a release with the same touch id at the same point, so the dispatcher sees
    // a click without movement and finds the button by position.
    void Tap(CGmUI* pUI, int nTag)
    {
        const engine::Vec2 point = Control(pUI, nTag)->getWorldPosition();
        engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
        pDispatcher->injectTouchBegan(1, point);
        pDispatcher->injectTouchEnded(1, point);
    }

    Server m_server;
    SRecorder m_scripts;
    SRecorder m_closes;
};

// Builds the expected request: three 32-bit numbers, a 16-bit text length that counts the closing
// zero, the text, the zero and a 64-bit target, all low byte first. For "hi" the length bytes are
// 3 and 0, and the whole body is 12 + 2 + 3 + 8 = 25 bytes. The high length byte is fixed at 0, so
// the text may have at most 254 bytes.
Bytes MailBody(int nKind, int nCount, int nId, const std::string& strText, unsigned long long uTarget)
{
    Bytes body;
    for (int nValue : {nKind, nCount, nId})
        for (int i = 0; i < 4; ++i)
            body.push_back(static_cast<unsigned char>(static_cast<unsigned>(nValue) >> (8 * i)));
    body.push_back(static_cast<unsigned char>(strText.size() + 1));
    body.push_back(0);
    body.insert(body.end(), strText.begin(), strText.end());
    body.push_back(0);
    for (int i = 0; i < 8; ++i)
        body.push_back(static_cast<unsigned char>(uTarget >> (8 * i)));
    return body;
}
} // namespace

TEST_F(GmUITest, ScreenExistsOnlyWhenTheConfigurationAllowsGmCommands)
{
    EXPECT_EQ(nullptr, m_pUI->CreateGmUI());
    EXPECT_EQ(nullptr, m_pUI->CreateUI(EUIType_GmUI));
    AllowGm("0");
    EXPECT_EQ(nullptr, m_pUI->CreateGmUI());
    // Showing the panel is a second way to the screen and must respect the same refusal.
    m_pUI->ShowPanelDirect(EUIType_GmUI);
    EXPECT_EQ(nullptr, m_pUI->GetUI(EUIType_GmUI));

    // Editing the existing row shows that permission is read at each creation, not remembered from
    // the refusals above.
    CConfigInfo* pRow =
        CTableDataMgr::m_pInstance->GetData<CConfigInfo>(TABLE_GAME_CONFIG, EGameConfig_GmCommand);
    pRow->SetInfo("1");
    CGmUI* pUI = CreateScreen();
    ASSERT_NE(nullptr, pUI);
    EXPECT_EQ(pUI, m_pUI->GetUI(EUIType_GmUI));

    // Closing by touch puts the screen into the release queue instead of destroying it while its
    // own button is being handled.
    Tap(pUI, 7);
    EXPECT_EQ(std::vector<EUIType>{EUIType_GmUI}, m_pUI->GetReleaseQueue());
}

TEST_F(GmUITest, RunButtonSendsTheTextButCarriesOutTheClientsOwnCommands)
{
    AllowGm("1");
    CGmUI* pUI = CreateScreen();
    ASSERT_NE(nullptr, pUI);
    CDynamicData* pNumbers = CPlayer::m_pInstance->GetDynamicData();
    pNumbers->SetSlot(CDynamicData::SLOT_NEWBIE_STEP, 12);

    struct SCase
    {
        const char* szCommand;
        size_t nQueued; // requests queued, the link message included
    };
    // "stopnewbie" saves the tutorial step (link and 178); the text with a blank is a
    // server command (link and 78).
    const SCase cases[] = {
        {"", 0}, {"dumptexinfo", 0}, {"additem 1 1", 2}, {"stopnewbie ", 2}, {"stopnewbie", 2}};
    // Nothing drains the queue here, so the expected size is a running sum: 0, 0, 2, 4, 6.
    size_t nQueued = 0;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szCommand);
        Type(pUI, 25, c.szCommand);
        // Captures the tap alone, so the cache report can come from this command only. The
        // comparison below works both ways: the report must appear for "dumptexinfo" and be absent
        // for the rest.
        testing::internal::CaptureStdout();
        Tap(pUI, 6);
        const std::string strOut = testing::internal::GetCapturedStdout();
        EXPECT_EQ(std::string(c.szCommand) == "dumptexinfo",
                  strOut.find("TextureCache: ") != std::string::npos);
        nQueued += c.nQueued;
        EXPECT_EQ(nQueued, Net()->GetSendQueueSize());
    }
    // Only the last command ended the tutorial.
    EXPECT_EQ(1u, m_closes.m_vecPosts.size());
    EXPECT_EQ((std::vector<std::string>{"Fight_End", "playPlotEnd"}), m_scripts.m_vecPosts);
    EXPECT_EQ(EClientState_Login, CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState());

    // A value of 70 is planted so that its drop to 0 shows the player's numbers were cleared, and
    // the unchanged queue shows that no request was needed.
    pNumbers->SetSlot(CDynamicData::SLOT_RUNE, 70);
    Type(pUI, 25, "gotologin");
    Tap(pUI, 6);
    EXPECT_EQ(0, pNumbers->GetRune());
    EXPECT_EQ(nQueued, Net()->GetSendQueueSize());
}

TEST_F(GmUITest, MailFormSendsTheAttachmentToAnUnsignedPlayerId)
{
    AllowGm("1");
    CGmUI* pUI = CreateScreen();
    ASSERT_NE(nullptr, pUI);
    StartServer();
    struct SCase
    {
        const char* szKind;
        const char* szTarget;
        bool bSent;
    };
    const SCase cases[] = {
        {"0", "5", false},   // kind 0 sends nothing
        {"2", "12x", false}, // not a player id
        {"2", "-1", false},
        {"2", "18446744073709551616", false},  // beyond 64 bits
        {"2", " 18446744073709551615 ", true}, // the largest id, beyond any int
    };
    // These three fields stay valid through all cases, so a refusal can come only from the kind or
    // the target.
    Type(pUI, 31, "5");
    Type(pUI, 37, "1001");
    Type(pUI, 34, "hi");
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szTarget);
        Type(pUI, 28, c.szKind);
        Type(pUI, 40, c.szTarget);
        Tap(pUI, 35);
    }
    // Five taps must give one mail, which arrives behind its link message 38. The valid case is
    // last, so a mail sent by an earlier one would stand ahead of it in the frames.
    ASSERT_TRUE(m_server.WaitForFrames(2, 3000));
    const std::vector<Server::SFrame> frames = m_server.GetFrames();
    ASSERT_EQ(2u, frames.size());
    EXPECT_EQ(38u, frames[0].nMsgId);
    EXPECT_EQ(191u, frames[1].nMsgId);
    EXPECT_EQ(MailBody(2, 5, 1001, "hi", 18446744073709551615ull), frames[1].body);
}

TEST_F(GmUITest, GmRepliesRedrawTheMainBars)
{
    // A small layout with just the labels and the bar this test reads, all inside the panel with
    // tag 2.
    m_res.writeFile("UI/MainBars.ExportJson",
                    R"({"root": {"class": "Layout", "tag": 1, "width": 640, "height": 960,
        "children": [{"class": "Layout", "tag": 2, "width": 640, "height": 120, "children": [
          {"class": "Text", "tag": 204, "text": "0"}, {"class": "LoadingBar", "tag": 216, "percent": 0},
          {"class": "Text", "tag": 226, "text": "0"}, {"class": "Text", "tag": 227, "text": "0"}]}]}})");
    CTableDataMgr::m_pInstance->GetData<CUIConfig>(TABLE_UI_CONFIG, EUIType_MainUI)->SetName("MainBars");
    PlayerLevelParam* pLevel = new PlayerLevelParam();
    pLevel->SetId(9);
    pLevel->SetExp(400);
    AddRow(TABLE_PLAYER_LEVEL, pLevel);
    CMainUI* pMain = m_pUI->CreateMainUI();
    ASSERT_NE(nullptr, pMain);
    engine::Widget* pTop = pMain->GetRootWidget()->getWidgetChildByTag(2);
    auto text = [pTop](int nTag)
    { return dynamic_cast<engine::Text*>(pTop->getWidgetChildByTag(nTag))->getString(); };

    // Packs each value low byte first into nBytes bytes: {9, 100} with 4 gives an 8-byte body.
    auto body = [](std::vector<unsigned long long> vValues, int nBytes)
    {
        Bytes bytes;
        for (unsigned long long uValue : vValues)
            for (int i = 0; i < nBytes; ++i)
                bytes.push_back(static_cast<unsigned char>(uValue >> (8 * i)));
        return bytes;
    };
    // Level 9 needs 400 experience in the row above, so 100 fills the bar to 100 / 400 = 25
    // percent. The handler is called directly, and the widgets are read straight after it.
    Bytes level = body({9, 100}, 4);
    ASSERT_TRUE(CGmCommandHandle::GmSetLevel(30033, 0, 0, 0, level.data(),
                                             static_cast<unsigned short>(level.size())));
    EXPECT_EQ("9", text(204));
    EXPECT_FLOAT_EQ(25.0f, dynamic_cast<engine::LoadingBar*>(pTop->getWidgetChildByTag(216))->getPercent());
    // This amount does not fit into 32 bits, so it travels as 8 bytes and must be shown in full.
    Bytes gold = body({12345678901234ull}, 8);
    ASSERT_TRUE(
        CGmCommandHandle::GmSetMoney(30036, 0, 0, 0, gold.data(), static_cast<unsigned short>(gold.size())));
    EXPECT_EQ("12345678901234", text(226));
    // Of the four values, the first is the one that label 227 shows.
    Bytes recharge = body({77, 1, 10, 3}, 4);
    ASSERT_TRUE(CGmCommandHandle::GmRecharge(30049, 0, 0, 0, recharge.data(),
                                             static_cast<unsigned short>(recharge.size())));
    EXPECT_EQ("77", text(227));
}
