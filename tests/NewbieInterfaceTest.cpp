/*
 * Runs the tutorial interface through small Lua scripts, the way game scripts reach it, and checks
 * the values they get back, the hooks it calls, the commands it sends and the analytics events it
 * records. The fixture builds the managers, table rows, screens and Lua bindings first, and the
 * tests then act through Lua and read results through Eval. Hook names gather in a Lua global and
 * events in m_analytics; both are emptied when read, so each check covers only what happened since
 * the last one. A test that expects network traffic must call StartServer before its first script
 * call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ITdLogic.h"
#include "engine/desktop/DesktopTdLogic.h"

#include "support/LoopbackConnect.h"
#include "devserver/LoopbackGameServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRecords.h"

#include "Net/NetLogic.h"
#include "UI/framework/UIBase.h"
#include "core/LuaLogic.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/CardContainer.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/GameConfigMgr.h"
#include "tables/NewbieInfo.h"
#include "tables/TableEffectCombin.h"
#include "tutorial/NewbieData.h"
#include "tutorial/NewbieInterface.h"

namespace
{

using Bytes = CLoopbackGameServer::Bytes;

// The tutorial interface as the scripts see it: "tutorial" is the instance, and every hook
// the game calls is recorded in "calls". One screen is made and shown, one made and hidden.
// Analytics and the tutorial's card table are on, GM commands off.
class NewbieInterfaceTest : public ScreenFixture
{
protected:
    // The base fixture goes first because the later steps use m_res, m_pUI and the table manager,
    // none of which this class creates itself.
    void SetUp() override
    {
        ScreenFixture::SetUp();
        CPlayer::m_pInstance = new CPlayer();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        engine::ITdLogic::setInstance(&m_analytics);
        SetConfig(EGameConfig_Analytics, "1");
        SetConfig(EGameConfig_GmCommand, "0");
        // The shipped table is copied into the test's own resource folder under the same relative
        // path that ReadTable is given below, so the copy has to come before the read.
        m_res.writeFile(
            "Data/EffectCombin.tab",
            testsupport::TempDir::readFile(std::string(TEST_SOURCE_DIR) + "/res/Data/EffectCombin.tab"));
        m_res.writeFile("Effect/newbie/newbie_pointer.ExportJson",
                        testsupport::TempDir::readFile(std::string(TEST_SOURCE_DIR) +
                                                       "/res/Effect/newbie/newbie_pointer.ExportJson"));
        CTableDataMgr::m_pInstance->ReadTable(TABLE_EFFECT_COMBIN, new CTableEffectCombin(),
                                              "Data/EffectCombin.tab");
        // The one tutorial step in the table: GetPriority(3) is expected to answer its 7, while
        // step 99 has no row and gives 0.
        testsupport::AddTableRecord<CNewbieInfo>(TABLE_NEWBIE, 3)->SetGroupPriority(7);
        CCardParam* pCard = testsupport::AddTableRecord<CCardParam>(TABLE_CARD, 101);
        pCard->SetCardKind(1);
        pCard->SetHeroType(101);
        m_pUI->CreateGetUI(SHOWN, false);
        m_pUI->CreateGetUI(HIDDEN, true);
        CGameLogicMgr::m_pInstance->GetLuaLogic()->Init();
        // The bindings must be in place before the script below runs, since its last line already
        // calls CNewbieInterface.
        register_all_Client(engine::LuaEngine::getInstance());
        // Each pass of the loop has its own "name", so each stub appends its own hook. Two calls
        // of Start_PlotBoss would leave "Start_PlotBoss;Start_PlotBoss;" in "calls".
        Lua("calls = ''\n"
            "for _, name in ipairs({'Start_PlotBoss', 'Fight_End', 'playPlotEnd', 'Start_Newbie'}) do\n"
            "  _G[name] = function() calls = calls .. name .. ';' end\n"
            "end\n"
            "tutorial = CNewbieInterface:GetInstance()\n");
    }
    // Takes things down roughly in reverse: the server stops while the network manager still
    // exists, and the analytics pointer is cleared because m_analytics is a member and dies with
    // the fixture.
    void TearDown() override
    {
        m_server.Stop();
        CNewbieInterface::DestroyInstance();
        engine::ITdLogic::setInstance(nullptr);
        CGameNetMgr::DestroyInstance();
        CPlayer::DestroyInstance();
        ScreenFixture::TearDown();
    }

    // Screens 10 and 11 of the script calls below; 12 is never made.
    static constexpr EUIType SHOWN = EUIType_ActivityFubenListUI;
    static constexpr EUIType HIDDEN = EUIType_ThewNoEnoughUI;
    // The scripts write screens as bare numbers, so a shift in the enum would make them test other
    // screens; the build stops instead.
    static_assert(SHOWN == 10 && HIDDEN == 11 && EUIType_MsgLevelUpUI == 12,
                  "the script calls name 10 to 12");

    // The enum value serves as the row id and the switch is stored as text, "1" or "0".
    static void SetConfig(EGameConfigType eRow, const char* szValue)
    {
        testsupport::AddTableRecord<CConfigInfo>(TABLE_GAME_CONFIG, eRow)->SetInfo(szValue);
    }
    static bool Lua(const std::string& strCode)
    {
        return engine::LuaEngine::getInstance()->executeString(strCode);
    }
    // The value of a script expression as text.
    static std::string Eval(const std::string& strExpression)
    {
        // Going through tostring lets booleans, numbers and strings be compared as text, for
        // example "false" or "42". The expression must not raise an error, because the assignment
        // would then not happen; calls meant to fail are wrapped in pcall by their test.
        Lua("result = tostring(" + strExpression + ")");
        lua_State* L = engine::LuaEngine::getInstance()->getLuaState();
        lua_getglobal(L, "result");
        // The text is copied before the pop, as the pointer from lua_tostring is only good while
        // the value is on the stack.
        std::string strValue = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        return strValue;
    }
    std::string TakeCalls()
    {
        const std::string strCalls = Eval("calls");
        Lua("calls = ''");
        return strCalls;
    }
    std::vector<std::string> TakeEvents()
    {
        std::vector<std::string> vecNames;
        for (const engine::DesktopTdLogic::Event& event : m_analytics.getEvents())
            vecNames.push_back(event.strName);
        m_analytics.clearEvents();
        return vecNames;
    }
    // ASSERT_TRUE needs a function that returns void, so a failed connection is reported as a test
    // failure and not as a return value.
    void StartServer()
    {
        ASSERT_TRUE(testsupport::ConnectLoopback(CGameNetMgr::m_pInstance->GetNetLogic(), m_server));
    }

    // Handed to ITdLogic as a plain pointer, so it has to stay alive until TearDown has reset that
    // pointer.
    engine::DesktopTdLogic m_analytics;
    CLoopbackGameServer m_server;
};

// A call with a colon passes the object as a hidden first argument that the count leaves out:
// "tutorial:SetMonter(1, 2)" is reported as 2 given. The two calls with a dot lack that object and
// get their own messages.
TEST_F(NewbieInterfaceTest, CallsWithTheWrongArgumentCountAreScriptErrors)
{
    const struct
    {
        const char* szCall;
        const char* szError;
    } cases[] = {
        {"tutorial:SetMonter(1, 2)", "SetMonter takes 3 argument(s), 2 given"},
        {"tutorial:StartFight(1)", "StartFight takes 0 argument(s), 1 given"},
        {"tutorial:IsUIOpen()", "IsUIOpen takes 1 argument(s), 0 given"},
        {"tutorial.GetShowNewbie(5)", "must be called on the object"},
        {"CNewbieInterface.GetInstance()", "with no argument"},
    };
    for (const auto& c : cases)
    {
        // The pcall turns the script error into "ok" and "err", and the text is searched for a
        // part only, so whatever else the message holds does not matter.
        Lua(std::string("ok, err = pcall(function() return ") + c.szCall + " end)");
        EXPECT_EQ("false", Eval("ok")) << c.szCall;
        EXPECT_NE(std::string::npos, Eval("err").find(c.szError)) << c.szCall << ": " << Eval("err");
    }
    // An object made with "new" instead of GetInstance answers too, with 0 as no step is shown.
    EXPECT_EQ("0", Eval("CNewbieInterface:new():GetShowNewbie()"));
}

TEST_F(NewbieInterfaceTest, QueriesAnswerFalseOrZeroForWhatIsMissing)
{
    // With 5 stored on screen 10, asking for 5 holds and asking for 4 does not. Screen 12 was
    // never made, and asking it for 0 must still give false.
    m_pUI->GetUI(SHOWN)->setIntUserData(5);
    CPlayer::m_pInstance->GetCardContainer()->AddCard(101, 3, 2, true, EAddCardSource_Default);
    Lua("tutorial:SetNewbieStep(42)");
    const struct
    {
        const char* szCall;
        const char* szResult;
    } cases[] = {
        {"tutorial:GetPriority(3)", "7"},          {"tutorial:GetPriority(99)", "0"},
        {"tutorial:IsUIOpen(10)", "true"},         {"tutorial:IsUIOpen(11)", "false"}, // hidden
        {"tutorial:IsUIOpen(12)", "false"},                                            // never made
        {"tutorial:IsUIData(10, 5)", "true"},      {"tutorial:IsUIData(10, 4)", "false"},
        {"tutorial:IsUIData(12, 0)", "false"},     {"tutorial:HasCard(101)", "true"},
        {"tutorial:HasCard(102)", "false"},        {"tutorial:ObtainEquip(101, 9)", "0"},
        {"tutorial:ObtainEquip(102, 0)", "0"},     {"tutorial:ObtainPiece(7)", "0"},
        {"tutorial:IsCurAngerFull1()", "false"},   {"tutorial:IsComplete(3)", "false"},
        {"tutorial:GetNewbieStep()", "42"},        {"tutorial:GetClientState()", "0"},
        {"tutorial:IsCardHaveAdvance(5)", "true"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.szResult, Eval(c.szCall)) << c.szCall;
}

TEST_F(NewbieInterfaceTest, AMissingAdvanceCardIsRecoveredByItsFixedCommandWithGmOff)
{
    StartServer();
    for (const char* szKey : {"39", "72", "76"})
        EXPECT_EQ("false", Eval(std::string("tutorial:IsCardHaveAdvance(") + szKey + ")")) << szKey;
    // The server counts six frames in all, but only three bodies are expected here, one for each
    // key asked above.
    std::vector<Bytes> vecBodies = testsupport::FrameBodies(m_server, 6, 78);
    std::vector<Bytes> vecExpected;
    for (const char* szText : {"newbieCom 39 44", "newbieCom 72 75", "newbieCom 76 79"})
    {
        const std::string strText = szText;
        // The length counts the closing zero: "newbieCom 39 44" has 15 characters, so the body
        // starts with 16 and 0, followed by the text and one zero byte, 18 bytes together.
        Bytes body = {static_cast<unsigned char>(strText.size() + 1), 0};
        body.insert(body.end(), strText.begin(), strText.end());
        body.push_back(0);
        vecExpected.push_back(body);
    }
    EXPECT_EQ(vecExpected, vecBodies);

    CPlayer::m_pInstance->GetCardContainer()->AddCard(101, 3, 2, true, EAddCardSource_Default);
    EXPECT_EQ("true", Eval("tutorial:IsCardHaveAdvance(72)"));
    // With the card held, the query must send nothing. The empty queue shows it at once, and the
    // three frames after it give a late command time to reach the server before the count is
    // compared with 6 again.
    EXPECT_EQ(0u, CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize());
    Run(3);
    EXPECT_EQ(6u, m_server.GetFrames().size());
}

// The end of an effect reaches the scripts as Start_PlotBoss, so an empty hook log is what shows
// that a stopped effect stayed silent.
TEST_F(NewbieInterfaceTest, ASecondEffectStopsTheFirstBeforeItCanReportItsEnd)
{
    Lua("tutorial:PlayEffect(999, 320, 480)"); // no such combination: ends at once
    Run(3);
    EXPECT_EQ("Start_PlotBoss;", TakeCalls());

    Lua("tutorial:PlayEffect(127, 320, 480)");
    // Both calls play combination 127, so the change of this id is what tells the second run from
    // the first.
    const int nFirst = CNewbieInterface::GetInstance()->GetEffectEventId();
    Run(3);
    Lua("tutorial:PlayEffect(127, 100, 100)");
    EXPECT_NE(nFirst, CNewbieInterface::GetInstance()->GetEffectEventId());
    Run(3);
    Lua("tutorial:PlayEnterScene(999, 0, 0)"); // stops the second, reports nothing itself
    Run(3);
    EXPECT_EQ("", TakeCalls());
    Lua("tutorial:StopPlayEffect()"); // already ended: nothing
    EXPECT_EQ("", TakeCalls());
}

// TakeEvents empties the log after each fight, so the lists belong to fights one, two and three.
// The third sends nothing yet is still counted.
TEST_F(NewbieInterfaceTest, OnlyTheFirstTwoScriptedFightsSendAnalytics)
{
    Lua("tutorial:StartFight()");
    EXPECT_EQ((std::vector<std::string>{"OnCustEvent1", "StoryFightFirst"}), TakeEvents());
    Lua("tutorial:StartFight()");
    EXPECT_EQ((std::vector<std::string>{"StoryFightSecond"}), TakeEvents());
    Lua("tutorial:StartFight()");
    EXPECT_EQ(std::vector<std::string>{}, TakeEvents());
    EXPECT_EQ(3, CGameLogicMgr::m_pInstance->GetNewbieData()->GetFightCount());
    // The same query gives 0 in the test above, where no fight was started.
    EXPECT_EQ("4", Eval("tutorial:GetClientState()"));
}

} // namespace
