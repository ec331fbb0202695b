/*
 * Tests the bridge between the game's message centre and the global functions of the Lua scripts.
 * The fixture boots the scene on a small recording script, posts messages under the bridge's keys
 * and then reads the results back from Lua globals or from the log file. The last test does
 * without the fixture and loads the main script of the source tree, to check that the hooks it
 * lists are defined. Both ways use the engine's singletons, so each test has to start and leave
 * them in a known state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/LuaEngine.h"

#include "support/GameRoots.h"
#include "support/TempDir.h"

#include "Support/Log.h"
#include "core/LuaLogic.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/HelloWorld.h"
#include "tutorial/NewbieInterface.h"

namespace
{

// Every call a hook receives lands in the global list "calls" as "name arg arg...".
const char* const RECORDING_MAIN =
    "calls = {}\n"
    "local function record(name, ...)\n"
    "  local parts = { name }\n"
    "  for i = 1, select('#', ...) do parts[#parts + 1] = tostring(select(i, ...)) end\n"
    "  calls[#calls + 1] = table.concat(parts, ' ')\n"
    "end\n"
    "for _, name in ipairs({ 'Probe', 'Open_Panel', 'Player_Levelup', 'Pass_Battle' }) do\n"
    "  _G[name] = function(...) record(name, ...) end\n"
    "end\n"
    "function Fails() error('hook failed on purpose') end\n"
    "local tutorial = CNewbieInterface:GetInstance()\n"
    "startState = tutorial:GetClientState()\n"
    "tutorial:Log('from the script %s %d')\n"
    "local ok, err = pcall(function() return tutorial:Log() end)\n"
    "wrongCount = tostring(ok) .. ' ' .. tostring(err)\n";

class LuaLogicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The script has to be on disk before createScene, since the scene's init runs it and
        // nothing later loads it again.
        m_env.resources().writeFile("Script/Main.lua", RECORDING_MAIN);
        // The boot scene's init starts the interpreter and runs the main script.
        ASSERT_NE(nullptr, HelloWorld::createScene());
        m_pLogic = CGameLogicMgr::m_pInstance;
        m_pLogic->GetLuaLogic()->Init();
    }
    // The recording script fetches this singleton in every fixture test, so without the call it
    // would carry over into the next one.
    void TearDown() override { CNewbieInterface::DestroyInstance(); }

    // szKey selects the kind of call and strName names the Lua function. The numbers count only as
    // far as the key passes them on: none for Exe_LuaFunction, the int for Param1, both for
    // Param2.
    void Post(const char* szKey, const std::string& strName, int nInt = 0, float fFloat = 0.0f)
    {
        CMsgParam param(strName);
        param.m_nInt = nInt;
        param.m_fFloat = fFloat;
        m_pLogic->GetMsgCenterMgr()->DispatchMsg(szKey, param);
    }

    static std::string Global(const char* szName)
    {
        lua_State* L = engine::LuaEngine::getInstance()->getLuaState();
        lua_getglobal(L, szName);
        const char* szValue = lua_tostring(L, -1);
        // lua_tostring gives null for nil, booleans and tables. The text is copied before the pop,
        // because the pointer belongs to the value on the Lua stack.
        std::string strValue = szValue != nullptr ? szValue : "(nil)";
        lua_pop(L, 1);
        return strValue;
    }

    static std::vector<std::string> ScriptCalls()
    {
        lua_State* L = engine::LuaEngine::getInstance()->getLuaState();
        std::vector<std::string> vecCalls;
        lua_getglobal(L, "calls");
        // Each pass pushes one entry and pops it, so the table is back at -1 for the next one. If
        // "calls" is no table the loop does not run and the result is empty.
        for (int i = 1; lua_istable(L, -1); ++i)
        {
            lua_rawgeti(L, -1, i);
            bool bEnd = lua_isnil(L, -1);
            if (!bEnd)
                vecCalls.push_back(lua_tostring(L, -1));
            lua_pop(L, 1);
            if (bEnd)
                break;
        }
        lua_pop(L, 1);
        return vecCalls;
    }

    // Stops the log before reading its file, so call it after the steps whose lines are wanted.
    std::string LogText()
    {
        Log* pLog = m_pLogic->GetLog();
        pLog->StopLog();
        return testsupport::TempDir::readFile(pLog->GetPath());
    }

    testsupport::GameRootsEnvironment m_env;
    CGameLogicMgr* m_pLogic = nullptr;
};

TEST_F(LuaLogicTest, KeysCallGlobalFunctionsByNameWithTruncatedFloats)
{
    Post("Exe_LuaFunction", "Probe", 5, 1.5f);
    Post("Exe_LuaFunctionParam1", "Probe", -7, 1.5f);
    Post("Exe_LuaFunctionParam2", "Probe", 1, 2.9f);
    Post("Exe_LuaFunctionParam2", "Probe", 1, -2.9f);
    // 1e20 does not fit an int, and a plain cast would be undefined in C++; the expected result is
    // the largest int, 2147483647.
    Post("Exe_LuaFunctionParam2", "Probe", 3, 1e20f);
    // Keys the bridge listens to without acting on them.
    for (const char* szKey : {"Open_Panel", "Player_Levelup", "Pass_Battle"})
        Post(szKey, "Probe", 4, 4.0f);
    m_pLogic->GetLuaLogic()->ExeLuaFunction("Probe", 8, 9);

    // The fraction is cut toward zero, so 2.9 gives 2 and -2.9 gives -2. The recording script also
    // defines functions named like the three ignored keys, so a call made by key or by "Probe"
    // would appear as an extra entry.
    EXPECT_EQ((std::vector<std::string>{"Probe", "Probe -7", "Probe 1 2", "Probe 1 -2", "Probe 3 2147483647",
                                        "Probe 8 9"}),
              ScriptCalls());
}

TEST_F(LuaLogicTest, MissingFunctionsAndScriptErrorsAreLoggedAndSurvived)
{
    Post("Exe_LuaFunction", "NoSuchHook");
    Post("Exe_LuaFunctionParam1", "Fails", 1);
    Post("Exe_LuaFunction", "");
    Post("Exe_LuaFunction", "Probe");
    // Fails raises its error without recording itself, so one entry proves that the bridge still
    // works after three bad calls.
    EXPECT_EQ(std::vector<std::string>{"Probe"}, ScriptCalls());

    std::string strLog = LogText();
    EXPECT_NE(std::string::npos, strLog.find("[ ERROR ]:"));
    EXPECT_NE(std::string::npos, strLog.find("NoSuchHook"));
    EXPECT_NE(std::string::npos, strLog.find("hook failed on purpose"));
}

TEST_F(LuaLogicTest, TheMainScriptSeesTheTutorialInterface)
{
    EXPECT_EQ(std::to_string(EClientState_None), Global("startState"));
    // Position 0 means the text starts with "false", the first result of pcall. The script's colon
    // call passes the object too, yet the error counts 0 arguments, so self is left out.
    EXPECT_EQ(0u, Global("wrongCount").find("false "));
    EXPECT_NE(std::string::npos, Global("wrongCount").find("Log takes 1 argument(s), 0 given"));

    // The text is written as it stands, never read as a format.
    EXPECT_NE(std::string::npos, LogText().find("from the script %s %d"));

    m_pLogic->GetClientStateMgr()->EnterState(EClientState_Main);
    engine::LuaEngine::getInstance()->executeString(
        "nowState = CNewbieInterface:GetInstance():GetClientState()");
    // The state is read at the time of the call, not kept from when the main script ran.
    EXPECT_EQ("2", Global("nowState"));
}

TEST_F(LuaLogicTest, SubscriptionsEndWithTheBridge)
{
    CLuaLogic* pBridge = new CLuaLogic();
    pBridge->Init();
    pBridge->release();
    // Only the game's own bridge is left to call the hook.
    Post("Exe_LuaFunction", "Probe");
    // If the released bridge were still subscribed, the message would reach it as well and could
    // record "Probe" twice.
    EXPECT_EQ(std::vector<std::string>{"Probe"}, ScriptCalls());
}

TEST(LuaMainScriptTest, DefinesEveryHookTheGameCalls)
{
    testsupport::TempDir data;
    engine::FileUtils::destroyInstance();
    engine::LuaEngine::destroyInstance();
    engine::FileUtils* pFiles = engine::FileUtils::getInstance();
    pFiles->setResourceRoot(std::string(TEST_SOURCE_DIR) + "/res");
    pFiles->setDataRoot(data.path());
    engine::LuaEngine* pLua = engine::LuaEngine::getInstance();
    std::vector<std::string> vecErrors;
    // The sink holds a reference to vecErrors, so the engine is destroyed at the end of the test,
    // before the vector goes away.
    pLua->setErrorSink([&vecErrors](const std::string& strMessage) { vecErrors.push_back(strMessage); });

    EXPECT_TRUE(pLua->executeScriptFile("Script/Main.lua"));
    for (const char* szHook :
         {"Player_Enter_Main", "Fight_Begin", "Fighting_Process", "Fight_Start", "Fight_Finish", "Show_Panel",
          "Show_Panel_Direct", "Hide_Panel_Direct", "cardEquipAll", "cardAdvanceSuc", "Fight_End",
          "playPlotEnd", "Start_Newbie", "Start_PlotBoss", "Question_PlotFight", "Answer_PlotFight",
          "newbieEnter", "Newbie_Complete", "pieceNumChange"})
        EXPECT_TRUE(pLua->isGlobalFunction(szHook)) << szHook;
    EXPECT_TRUE(vecErrors.empty());

    engine::LuaEngine::destroyInstance();
    engine::FileUtils::destroyInstance();
}

} // namespace
