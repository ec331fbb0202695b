/*
 * Plays the opening tutorial from the first server reply to the first scripted fight and on to
 * character creation. A reply sent by the loopback server is handled on the test's thread by the
 * pump, reaches the tutorial logic through the message centre and calls a Lua hook, and the hook
 * enters the next step through CNewbieInterface. Touches injected into the screens complete the
 * steps in between. The hooks append to one Lua string, which the test reads and empties after
 * each action, so each comparison covers just what that action caused. The set-up order matters:
 * tables and files first, then screens, network and scripts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Armature.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ITdLogic.h"
#include "engine/Text.h"
#include "engine/desktop/DesktopTdLogic.h"

#include "devserver/BodyBuilder.h"
#include "devserver/LoopbackGameServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRecords.h"

#include "Net/NetLogic.h"
#include "Support/SynchronizateLogic.h"
#include "UI/framework/UIBase.h"
#include "UI/tutorial/NewbieUI.h"
#include "UI/tutorial/PlotUI.h"
#include "battle/BattleMgr.h"
#include "core/LuaLogic.h"
#include "core/MsgCenterMgr.h"
#include "core/TimeLog.h"
#include "game/ClientStateMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "login/Account.h"
#include "tables/ConfigInfo.h"
#include "tables/GameConfigMgr.h"
#include "tables/NewbieInfo.h"
#include "tables/Plot.h"
#include "tables/TableEffectCombin.h"
#include "tables/UIConfig.h"
#include "tutorial/NewbieInterface.h"
#include "tutorial/NewbieLogic.h"

namespace
{

using Bytes = CLoopbackGameServer::Bytes;
using Frames = std::vector<CLoopbackGameServer::SFrame>;

// The tutorial scripts of these flows: every hook the game calls is recorded in "calls";
// the name reply starts story step 1, each completed step enters the next, and step 3's
// completion builds and starts the first scripted fight.
const char* const MAIN_SCRIPT = R"(
calls = ''
tutorial = CNewbieInterface:GetInstance()
local function record(text) calls = calls .. text .. ';' end
function newbieEnter() record('newbieEnter ' .. tutorial:GetShowNewbie()) end
function Start_Newbie() record('Start_Newbie') tutorial:EnterNewbie(1) end
function Start_PlotBoss() record('Start_PlotBoss') end
function Fight_End() record('Fight_End') end
function playPlotEnd() record('playPlotEnd') end
function Newbie_Complete(step)
  record('Newbie_Complete ' .. step)
  if step < 3 then
    tutorial:EnterNewbie(step + 1)
  else
    tutorial:ResetFight()
    tutorial:SetDuplIDk(100)
    tutorial:SetMaxRound(2)
    tutorial:PushQuestion(1, 0, 11, 2)
    tutorial:PushBeadColor(0, 3)
    tutorial:StartFight()
  end
end
)";

// The ids of the handled replies.
class CReplyLog : public engine::Ref
{
public:
    // Message ids are compared as 16-bit values, so the number is narrowed here to match the id
    // that Deliver sent.
    void OnReply(CMsgParam& param) { m_vecIds.push_back(static_cast<unsigned short>(param.m_nInt)); }
    std::vector<unsigned short> m_vecIds;
};

// The list screen of ours (screen type 10): list 3 of three rows whose button 5 carries
// the row's id 201 to 203 in its user data.
const char* const LIST_LAYOUT = R"({"root": {"class": "Layout", "name": "List", "width": 640, "height": 960,
  "children": [{"class": "ListView", "tag": 3, "x": 0, "y": 100, "width": 640, "height": 600, "children": [
    {"class": "Layout", "width": 640, "height": 120, "children": [
      {"class": "Button", "tag": 5, "x": 320, "y": 60, "width": 100, "height": 60, "userData": 201}]},
    {"class": "Layout", "width": 640, "height": 120, "children": [
      {"class": "Button", "tag": 5, "x": 320, "y": 60, "width": 100, "height": 60, "userData": 202}]},
    {"class": "Layout", "width": 640, "height": 120, "children": [
      {"class": "Button", "tag": 5, "x": 320, "y": 60, "width": 100, "height": 60, "userData": 203}]}]}]}})";

// The opening tutorial end to end over the loopback game server, with the real screens,
// the reply handlers, the Lua bridge and the scripts above. Steps: 1 a story line (plot
// 10, three units typed in 0.3 s); 2 the highlight of row 202's button; 3 the same control,
// completed by reply 30126 and verified with 179.
class NewbieFlowTest : public ScreenFixture
{
protected:
    static constexpr EUIType LIST_SCREEN = EUIType_ActivityFubenListUI;

    void SetUp() override
    {
        ScreenFixture::SetUp();
        // These objects are created before the screens, the network and the scripts and destroyed
        // after them in TearDown, as the later parts work with them.
        CPlayer::m_pInstance = new CPlayer();
        CAccount::m_pInstance = new CAccount();
        CTimeLog::m_pInstance = new CTimeLog();
        // The analytics object is a member of the fixture, and only its address is handed over.
        // TearDown sets the instance back to null before the member goes away.
        engine::ITdLogic::setInstance(&m_analytics);
        testsupport::AddTableRecord<CConfigInfo>(TABLE_GAME_CONFIG, EGameConfig_Analytics)->SetInfo("1");
        WriteFromRepository({"UI/PlotUI.ExportJson", "UI/StandUI.ExportJson",
                             "Effect/newbie/newbie_pointer.ExportJson", "Data/EffectCombin.tab"});
        m_res.writeFile("UI/List.ExportJson", LIST_LAYOUT);
        m_res.writeFile("Script/Main.lua", MAIN_SCRIPT);
        // Reads the file copied just above, so it cannot move ahead of that copy.
        CTableDataMgr::m_pInstance->ReadTable(TABLE_EFFECT_COMBIN, new CTableEffectCombin(),
                                              "Data/EffectCombin.tab");
        AddRow(EUIType_PlotUI, "PlotUI", 10);
        AddRow(EUIType_NewbieUI, "NewbieUI", 11);
        AddRow(LIST_SCREEN, "List", 2);
        AddRow(EUIType_StandUI, "StandUI", 2);
        AddRow(EUIType_DialogueUI, "Panel", 3);
        AddRow(EUIType_AnswerUI, "Panel", 4);
        AddTables();

        // Steps 2 and 3 look for a button on this screen, so it has to exist and be visible before
        // the scripts reach them.
        CUIBase* pList = new CUIBase();
        m_pUI->CreateUI(LIST_SCREEN, pList);
        m_pUI->AddChildPannel(pList);
        pList->SetPanelVisible(true);
        m_pList = pList;

        CGameNetMgr::m_pInstance = new CGameNetMgr();
        // The queue of main-thread work is a singleton that outlives a test. It is emptied here
        // and again in TearDown so that no work passes from one test to another.
        CSynchronizateLogic::GetInstance()->Clear();
        // The port is asked for after the start, and Init comes only once the client has been
        // given that address.
        ASSERT_TRUE(m_server.Start());
        Net()->SetServerAddress(CLoopbackGameServer::GetAddress(), m_server.GetPort());
        Net()->SetConnectWaits(300, 100);
        Net()->SetPollInterval(1);
        ASSERT_TRUE(CGameNetMgr::m_pInstance->Init());

        m_pReplies = new CReplyLog();
        // The log listens to the same message that announces a handled reply, which is how Deliver
        // knows that handling has happened.
        MsgCenter()->RegisterMsg("Msg_CallBack", m_pReplies, &CReplyLog::OnReply);
        CGameLogicMgr::m_pInstance->GetNewbieLogic()->Init();
        CGameLogicMgr::m_pInstance->GetLuaLogic()->Init();
        engine::LuaEngine* pLua = engine::LuaEngine::getInstance();
        // The bindings have to be registered before the script runs, because its second line
        // already calls CNewbieInterface:GetInstance() while loading.
        register_all_Client(pLua);
        ASSERT_TRUE(pLua->executeScriptFile("Script/Main.lua"));
    }
    void TearDown() override
    {
        // The server stops first so that no further reply arrives while the objects that would
        // handle it are taken down.
        m_server.Stop();
        CSynchronizateLogic::GetInstance()->Clear();
        // The registration goes before the release; the other way round, the message centre would
        // hold a pointer to a deleted log.
        MsgCenter()->RemoveRegister(m_pReplies);
        m_pReplies->release();
        CNewbieInterface::DestroyInstance();
        engine::ITdLogic::setInstance(nullptr);
        CGameNetMgr::DestroyInstance();
        CPlayer::DestroyInstance();
        CTimeLog::DestroyInstance();
        CAccount::DestroyInstance();
        ScreenFixture::TearDown();
    }

    // Copies each file under its own relative path, so "UI/PlotUI.ExportJson" is read from the
    // source tree's res folder and found by the game under the same name.
    void WriteFromRepository(const std::vector<std::string>& vecFiles)
    {
        for (const std::string& strFile : vecFiles)
            m_res.writeFile(strFile,
                            testsupport::TempDir::readFile(std::string(TEST_SOURCE_DIR) + "/res/" + strFile));
    }
    static void AddRow(EUIType eType, const char* szName, int nOrder)
    {
        CUIConfig* pRow = testsupport::AddTableRecord<CUIConfig>(TABLE_UI_CONFIG, eType);
        pRow->SetName(szName);
        pRow->SetOrder(nOrder);
    }
    static void AddTables()
    {
        CPlot* pPlot = testsupport::AddTableRecord<CPlot>(TABLE_PLOT, 10);
        pPlot->SetPanelType(1);
        pPlot->SetContent("Hey");
        // Three letters in 0.3 s makes 0.1 s a letter, slow enough for the test to touch the line
        // while it is still being typed.
        pPlot->SetTime(0.3f);
        CNewbieInfo* pStory = testsupport::AddTableRecord<CNewbieInfo>(TABLE_NEWBIE, 1);
        pStory->SetNewbieType(1);
        // For this step type the parameter is the plot's id, here the row added above.
        pStory->SetParam("10");
        for (int nStep : {2, 3})
        {
            CNewbieInfo* pInfo = testsupport::AddTableRecord<CNewbieInfo>(TABLE_NEWBIE, nStep);
            pInfo->SetPanelId(LIST_SCREEN);
            pInfo->SetFindType(6);
            // List tag 3, value 202, control tag 5: the search ends at the button of the second
            // row, because the ids start at 201.
            pInfo->SetFindParam("3|202|5");
        }
        // Asking for id 3 again has to give the row filled in the loop, since step 3 needs the
        // panel, the search and the reply id together. The group loop below relies on the same.
        CNewbieInfo* pByReply = testsupport::AddTableRecord<CNewbieInfo>(TABLE_NEWBIE, 3);
        pByReply->SetCompleteContion(30126);
        pByReply->SetServerVerify(true);
        // The group number is the first argument of IsStepDone(1, 3) near the end of the test.
        for (int nStep : {1, 2, 3})
            testsupport::AddTableRecord<CNewbieInfo>(TABLE_NEWBIE, nStep)->SetGroupId(1);
    }

    static CMsgCenterMgr* MsgCenter() { return CGameLogicMgr::m_pInstance->GetMsgCenterMgr(); }
    static CNetLogic* Net() { return CGameNetMgr::m_pInstance->GetNetLogic(); }
    // Frames of 0.1 s with the network's main-thread work, until the condition holds.
    bool PumpUntil(const std::function<bool()>& condition)
    {
        // The limit is three seconds of real time, and the result is false when it passes. The
        // condition is tested before the clock, so success on the last round still counts.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!condition())
        {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            CGameNetMgr::m_pInstance->FrameOnMove(0.016f);
            // Replies are handled inside this call, on the test's own thread, so the test can read
            // the reply log and the Lua state without a lock.
            CSynchronizateLogic::GetInstance()->MainThread();
            // The short sleep lets the network side run between rounds.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The server sends the reply and the client handles it.
    void Deliver(unsigned short uId, const Bytes& body)
    {
        // The first delivery has to open the connection, and waiting for one received frame makes
        // sure the server has a client to send to. Later deliveries use the same connection. A
        // failed ASSERT in this helper leaves only the helper, so the test body goes on.
        if (m_server.GetAcceptCount() == 0)
        {
            ASSERT_TRUE(Net()->SendLoginLinkCheck(EConnectType_New));
            ASSERT_TRUE(m_server.WaitForFrames(1, 3000));
        }
        // Growth of the log is awaited, not the id itself, so a second reply with the same id
        // would not be mistaken for the first.
        const size_t nBefore = m_pReplies->m_vecIds.size();
        ASSERT_TRUE(m_server.Send(CLoopbackGameServer::MakeFrame(uId, body)));
        ASSERT_TRUE(PumpUntil([&] { return m_pReplies->m_vecIds.size() > nBefore; }));
        EXPECT_EQ(uId, m_pReplies->m_vecIds.back());
    }
    // The request bodies the server received with that id, waiting a moment for them.
    std::vector<Bytes> Requests(unsigned nMsgId, size_t nAtLeast)
    {
        std::vector<Bytes> vecBodies;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        do
        {
            // Each round collects the matching frames from the start again, so clearing the list
            // avoids counting a frame twice.
            vecBodies.clear();
            for (const CLoopbackGameServer::SFrame& frame : m_server.GetFrames())
                if (frame.nMsgId == nMsgId)
                    vecBodies.push_back(frame.body);
            // Returns as soon as enough bodies are there. After a timeout it returns what it has,
            // and the caller's comparison then shows the difference.
            if (vecBodies.size() >= nAtLeast)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (std::chrono::steady_clock::now() < deadline);
        return vecBodies;
    }
    static std::string Calls()
    {
        lua_State* L = engine::LuaEngine::getInstance()->getLuaState();
        lua_getglobal(L, "calls");
        // The text is copied before the pop, because Lua may free it once it is off the stack. A
        // missing or non-text value reads as empty.
        std::string strCalls = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        return strCalls;
    }
    // Reads and empties the record, so the next comparison starts fresh. Calls() alone leaves the
    // record as it is.
    static std::string TakeCalls()
    {
        const std::string strCalls = Calls();
        engine::LuaEngine::getInstance()->executeString("calls = ''");
        return strCalls;
    }
    // Rows count from 0, so RowButton(1) is the button with id 202.
    engine::Widget* RowButton(int nRow) const
    {
        engine::Widget* pList = engine::Widget::seekWidgetByTag(m_pList->GetRootWidget(), 3);
        return dynamic_cast<engine::Widget*>(
            pList->getWidgetChildren()[static_cast<size_t>(nRow)]->getChildren()[0]);
    }
    // Began and ended at the same point with the same touch id make a plain click with no movement
    // between.
    static void Touch(const engine::Vec2& at)
    {
        engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
        pDispatcher->injectTouchBegan(1, at);
        pDispatcher->injectTouchEnded(1, at);
    }
    static int State() { return CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState(); }

    engine::DesktopTdLogic m_analytics;
    CLoopbackGameServer m_server;
    CUIBase* m_pList = nullptr;
    // Created with new, so the fixture holds a reference and gives it back in TearDown.
    CReplyLog* m_pReplies = nullptr;
};

TEST_F(NewbieFlowTest, FromTheNameReplyThroughStoryHighlightAndReplyStepsIntoTheFirstFight)
{
    // The name reply starts the opening story: step 1 types its line in scheduler time.
    Deliver(30003, testsupport::Body().U64(77).I(0).Text("acc-7"));
    // Start_Newbie records itself before it calls EnterNewbie(1), and that call leads to
    // newbieEnter with step 1, hence this order.
    EXPECT_EQ("Start_Newbie;newbieEnter 1;", TakeCalls());
    CPlotUI* pPlot = m_pUI->FindUI<CPlotUI>(EUIType_PlotUI);
    ASSERT_NE(nullptr, pPlot);
    EXPECT_TRUE(pPlot->GetVisible());
    EXPECT_TRUE(pPlot->GetSubPanel(1)->isVisible());
    // Brings the line to one letter out of three, so the next touch meets it unfinished.
    Run(2);
    EXPECT_EQ("H", pPlot->GetText(1)->getString());
    // Touches are given in world coordinates, so a point of the panel is converted first.
    const engine::Vec2 ptLine = pPlot->GetSubPanel(1)->convertToWorldSpace(engine::Vec2(300.0f, 100.0f));
    Touch(ptLine); // while typing: the whole line
    EXPECT_EQ("Hey", pPlot->GetText(1)->getString());
    // The first touch only completes the text; no hook may run until the second one.
    EXPECT_EQ("", TakeCalls());
    Touch(ptLine); // the step completes; the scripts enter the highlight of row 202

    EXPECT_EQ("Newbie_Complete 1;newbieEnter 2;", TakeCalls());
    EXPECT_FALSE(pPlot->GetVisible());
    CNewbieUI* pOverlay = m_pUI->FindUI<CNewbieUI>(EUIType_NewbieUI);
    ASSERT_NE(nullptr, pOverlay);
    EXPECT_TRUE(pOverlay->GetVisible());
    engine::Widget* pButton = RowButton(1);
    // The overlay has to highlight the very widget of the list screen, so the pointers are
    // compared.
    EXPECT_EQ(pButton, pOverlay->GetHightCtrl());
    Run(3);
    ASSERT_NE(nullptr, pOverlay->GetPointer());
    EXPECT_TRUE(pOverlay->GetPointer()->isVisible());

    std::vector<std::string> vecButton;
    // Each entry holds the event type and the hooks recorded at that moment. Empty quotes prove
    // that the button got its touch before Newbie_Complete ran.
    pButton->addTouchEventListener(
        [&](engine::Ref*, engine::TouchEventType eType)
        { vecButton.push_back(std::to_string(eType) + " after '" + Calls() + "'"); });
    Touch(RowButton(0)->getWorldPosition()); // another row: swallowed
    EXPECT_EQ(std::vector<std::string>{}, vecButton);
    EXPECT_EQ("", Calls());
    Touch(pButton->getWorldPosition());
    EXPECT_EQ((std::vector<std::string>{"0 after ''", "2 after ''"}), vecButton)
        << "the control acts before the step hears of it";
    EXPECT_EQ("Newbie_Complete 2;newbieEnter 3;", TakeCalls());

    // Step 3 waits for its reply after the touch, then goes to the server as 179.
    Touch(pButton->getWorldPosition());
    // The touch alone sets the user-complete flag but ends nothing, because step 3 also has a
    // reply id to wait for.
    EXPECT_EQ("", TakeCalls());
    EXPECT_TRUE(CGameLogicMgr::m_pInstance->GetNewbieLogic()->IsUserComplete());
    // Events from the earlier steps are dropped so that indexes 0 and 1 below belong to the start
    // of the fight.
    m_analytics.clearEvents();
    Deliver(30126, testsupport::Body().I(2));
    // No newbieEnter follows this time: for step 3 the script takes its other branch and builds
    // the fight.
    EXPECT_EQ("Newbie_Complete 3;", TakeCalls());
    // The body is the step number as four bytes, lowest first, so step 3 becomes 3, 0, 0, 0.
    EXPECT_EQ((std::vector<Bytes>{{3, 0, 0, 0}}), Requests(179, 1));
    EXPECT_TRUE(CPlayer::m_pInstance->m_NewbieCom.IsStepDone(1, 3));

    // The scripts started the first fight.
    EXPECT_EQ(EClientState_PlotFight, State());
    EXPECT_NE(nullptr, m_pUI->GetUI(EUIType_StandUI));
    ASSERT_NE(nullptr, m_pUI->GetUI(EUIType_DialogueUI));
    EXPECT_TRUE(m_pUI->GetUI(EUIType_DialogueUI)->GetVisible());
    // Stops the test before the two index reads if fewer events arrived.
    ASSERT_GE(m_analytics.getEvents().size(), 2u);
    EXPECT_EQ("OnCustEvent1", m_analytics.getEvents()[0].strName);
    EXPECT_EQ("StoryFightFirst", m_analytics.getEvents()[1].strName);

    // The end of the scripted fight's victory effect hands over to the scripts.
    CGameLogicMgr::m_pInstance->GetBattleMgr()->OnVictoryEffectEnd(0);
    EXPECT_EQ("Fight_End;", TakeCalls());

    // The end of the opening story: into character creation, the saved step sent.
    CPlayer::m_pInstance->GetDynamicData()->SetSlot(CDynamicData::SLOT_NEWBIE_STEP, 9);
    engine::LuaEngine::getInstance()->executeString("tutorial:EnterCreatePlayer()");
    EXPECT_EQ(EClientState_Login, State());
    EXPECT_EQ("playPlotEnd;", TakeCalls());
    EXPECT_EQ((std::vector<Bytes>{{9, 0, 0, 0}}), Requests(178, 1));
}

} // namespace
