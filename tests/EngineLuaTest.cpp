/*
 * Runs scripts through the Lua engine as files, as strings and as calls to global functions, and
 * checks both their results and the errors reported. Scripts answer through Recorder.note, which
 * appends to g_vecNotes, while failures reach m_vecErrors through the error sink. The fixture sets
 * the file roots and search paths before it creates the engine, since scripts are found through
 * them. Several tests end by checking that the Lua stack is empty, which shows that successful and
 * failed calls alike clean up after themselves.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FileUtils.h"
#include "engine/Limits.h"
#include "engine/LuaEngine.h"
#include "support/TempDir.h"

using engine::FileUtils;
using engine::LuaEngine;
using testsupport::TempDir;

namespace
{

// Global because a Lua C function is a plain function pointer and cannot capture the fixture.
// SetUp clears it, so notes do not leak between tests.
std::vector<std::string> g_vecNotes;

int noteFunction(lua_State* L)
{
    g_vecNotes.push_back(luaL_checkstring(L, 1));
    return 0;
}

struct Counter
{
    int nValue = 0;
};

// Argument 1 is the receiver that the colon in theCounter:add(2) passes, argument 2 the amount.
// The returned 1 tells Lua that one result, the new total, is on the stack.
int counterAdd(lua_State* L)
{
    auto* counter = static_cast<Counter*>(LuaEngine::toObject(L, 1, "Counter"));
    // luaL_error does not return, so the counter is not null below this check.
    if (counter == nullptr)
        return luaL_error(L, "not a Counter");
    counter->nValue += static_cast<int>(luaL_checkinteger(L, 2));
    lua_pushinteger(L, counter->nValue);
    return 1;
}

class EngineLuaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FileUtils::destroyInstance();
        LuaEngine::destroyInstance();
        g_vecNotes.clear();
        FileUtils* files = FileUtils::getInstance();
        files->setResourceRoot(m_dir.sub("res"));
        files->setDataRoot(m_dir.sub("data"));
        // Searched in order: a file in Upd/Script hides one of the same name in Script, which is
        // how Other.lua yields its updated text.
        files->setSearchPaths({"Upd/Script", "Script", ""});
        m_pLua = LuaEngine::getInstance();
        // The sink captures the fixture, so the engine must not outlive it; TearDown destroys the
        // engine first.
        m_pLua->setErrorSink([this](const std::string& msg) { m_vecErrors.push_back(msg); });
        // The pair of null pointers marks the end of the list, as Lua's registration arrays
        // require.
        static const luaL_Reg recorder[] = {{"note", noteFunction}, {nullptr, nullptr}};
        m_pLua->registerClass("Recorder", recorder);
    }
    void TearDown() override
    {
        LuaEngine::destroyInstance();
        FileUtils::destroyInstance();
    }
    // Looks only at the newest error, and is false when there is none, so call it right after the
    // step that should fail.
    bool lastErrorHas(const std::string& text) const
    {
        return !m_vecErrors.empty() && m_vecErrors.back().find(text) != std::string::npos;
    }

    TempDir m_dir;
    LuaEngine* m_pLua = nullptr;
    std::vector<std::string> m_vecErrors;
};

TEST_F(EngineLuaTest, RequireAndDofileGoThroughSearchPathsAndTheDecodeHook)
{
    // The notes come in this order: the helper notes "loaded once" while it loads, then its name
    // follows. The second require returns the cached table, so the comparison gives "true" and the
    // helper does not run again.
    m_dir.writeFile("res/Script/Main.lua", "local util = require('util.helper')\n"
                                           "Recorder.note(util.name)\n"
                                           "Recorder.note(tostring(require('util.helper') == util))\n"
                                           "Recorder.note(dofile('Other.lua'))\n"
                                           "Recorder.note(require('Secret').word)\n"
                                           "local f = loadfile('Other.lua')\n"
                                           "Recorder.note(f())\n");
    m_dir.writeFile("res/Script/util/helper.lua", "Recorder.note('loaded once') return { name = 'helper' }");
    m_dir.writeFile("res/Script/Other.lua", "return 'base other'");
    m_dir.writeFile("res/Upd/Script/Other.lua", "return 'updated other'"); // earlier search path
    m_dir.writeFile("res/Script/Secret.lua", "ENC:return { word = 'decoded' }");
    FileUtils::getInstance()->setDecodeHook(
        [](std::vector<unsigned char>& bytes)
        {
            // The size is tested first, so a file shorter than four bytes is not read past its
            // end. Files without the prefix pass unchanged and still return true, so plain and
            // encoded scripts can be mixed.
            if (bytes.size() >= 4 && std::string(bytes.begin(), bytes.begin() + 4) == "ENC:")
                bytes.erase(bytes.begin(), bytes.begin() + 4);
            return true;
        });

    EXPECT_TRUE(m_pLua->executeScriptFile("Script/Main.lua"));
    EXPECT_EQ(g_vecNotes, (std::vector<std::string>{"loaded once", "helper", "true", "updated other",
                                                    "decoded", "updated other"}));
    EXPECT_TRUE(m_vecErrors.empty());

    // Modules are found only through the search paths: a missing one fails with its name.
    EXPECT_FALSE(m_pLua->executeString("require('no.such.module')"));
    // Dots in a module name become slashes, so no.such.module is looked up as no/such/module.lua.
    EXPECT_TRUE(lastErrorHas("no/such/module.lua"));
    EXPECT_FALSE(m_pLua->executeScriptFile("Script/Absent.lua"));
    EXPECT_TRUE(lastErrorHas("Script/Absent.lua"));
    EXPECT_EQ(lua_gettop(m_pLua->getLuaState()), 0);
}

TEST_F(EngineLuaTest, ScriptErrorsAreReportedAndSurvived)
{
    m_dir.writeFile("res/Script/Syntax.lua", "function broken(\n");
    m_dir.writeFile("res/Script/Runtime.lua", "function Fails() local t = nil; return t.field end\n"
                                              "function Throws() error({}) end\n"
                                              "function Ok() Recorder.note('ok') end\n");
    m_dir.writeFile("res/Script/Nested.lua", "dofile('Syntax.lua')");

    EXPECT_FALSE(m_pLua->executeScriptFile("Script/Syntax.lua"));
    EXPECT_TRUE(lastErrorHas("Script/Syntax.lua:")) << m_vecErrors.back();
    EXPECT_TRUE(m_pLua->executeScriptFile("Script/Runtime.lua"));

    EXPECT_FALSE(m_pLua->executeGlobalFunction("Fails"));
    // Fails is defined on the first line of the script, hence the 1 after the file name.
    EXPECT_TRUE(lastErrorHas("Script/Runtime.lua:1:")) << m_vecErrors.back();
    EXPECT_TRUE(lastErrorHas("stack traceback")) << m_vecErrors.back();
    // The script raises a table, which has no message text, so the report names the type of the
    // value instead.
    EXPECT_FALSE(m_pLua->executeGlobalFunction("Throws", 1));
    EXPECT_TRUE(lastErrorHas("table value")) << m_vecErrors.back();
    EXPECT_FALSE(m_pLua->executeScriptFile("Script/Nested.lua"));
    EXPECT_TRUE(lastErrorHas("Syntax.lua")) << m_vecErrors.back();
    // Four failing calls give four reports: the syntax error inside the nested dofile is reported
    // once, by the outer call, and not a second time for the inner file.
    EXPECT_EQ(m_vecErrors.size(), 4u);

    // The state is still whole and the stack balanced.
    EXPECT_TRUE(m_pLua->executeGlobalFunction("Ok"));
    EXPECT_EQ(g_vecNotes, std::vector<std::string>{"ok"});
    EXPECT_EQ(lua_gettop(m_pLua->getLuaState()), 0);
}

TEST_F(EngineLuaTest, MissingFunctionsAreNoCrash)
{
    ASSERT_TRUE(m_pLua->executeString("NotAFunction = 3; Table = {}"));
    const char* names[] = {"Fight_Start", "NotAFunction", "Table", ""};
    for (const char* name : names)
    {
        m_vecErrors.clear();
        EXPECT_FALSE(m_pLua->isGlobalFunction(name)) << name;
        EXPECT_FALSE(m_pLua->executeGlobalFunction(name)) << name;
        EXPECT_FALSE(m_pLua->executeGlobalFunction(name, 1)) << name;
        EXPECT_FALSE(m_pLua->executeGlobalFunction(name, 1, 2)) << name;
        // Only the three execute calls report an error; isGlobalFunction() answers false silently.
        EXPECT_EQ(m_vecErrors.size(), 3u) << name;
    }
    EXPECT_EQ(lua_gettop(m_pLua->getLuaState()), 0);
}

TEST_F(EngineLuaTest, GlobalFunctionsGetTheirIntegerArguments)
{
    // Notes the number of arguments followed by the arguments, so both a missing and an extra one
    // would show. A call with 2 and -2 gives "2,2,-2".
    ASSERT_TRUE(m_pLua->executeString(
        "function Args(...) local t = {select('#', ...)} for i = 1, select('#', ...) do\n"
        "  t[#t + 1] = string.format('%d', (select(i, ...))) end\n"
        "  Recorder.note(table.concat(t, ',')) end"));
    EXPECT_TRUE(m_pLua->executeGlobalFunction("Args"));
    EXPECT_TRUE(m_pLua->executeGlobalFunction("Args", -5));
    EXPECT_TRUE(m_pLua->executeGlobalFunction("Args", 2, -2));
    EXPECT_TRUE(m_pLua->executeGlobalFunction("Args", INT_MAX, INT_MIN));
    EXPECT_EQ(g_vecNotes, (std::vector<std::string>{"0", "1,-5", "2,2,-2", "2,2147483647,-2147483648"}));
    EXPECT_TRUE(m_vecErrors.empty());
}

TEST_F(EngineLuaTest, NativeClassesServeAsMethodTables)
{
    static const luaL_Reg counterMethods[] = {{"add", counterAdd}, {nullptr, nullptr}};
    m_pLua->registerClass("Counter", counterMethods);
    Counter counter;
    lua_State* L = m_pLua->getLuaState();
    // Lua works on this very object, as the check of nValue shows, so the local must outlive the
    // script calls that use it.
    LuaEngine::pushObject(L, &counter, "Counter");
    lua_setglobal(L, "theCounter");

    // The first call returns 2 and the second the new total 5, so the note is 7 while the counter
    // itself holds 5.
    ASSERT_TRUE(m_pLua->executeString("Recorder.note(tostring(theCounter:add(2) + theCounter:add(3)))"));
    EXPECT_EQ(counter.nValue, 5);
    EXPECT_EQ(g_vecNotes, std::vector<std::string>{"7"});
    // A wrong receiver is a script error, not a crash.
    EXPECT_FALSE(m_pLua->executeString("Counter.add({}, 1)"));
    // The plain table is no Counter, so toObject() gives null and counterAdd raises the error seen
    // here.
    EXPECT_TRUE(lastErrorHas("not a Counter"));
}

} // namespace

// Scripts come with resource updates: they get no way out of the sandbox and no way to hold
// the main thread or its memory, and the state stays usable after each refusal.
TEST_F(EngineLuaTest, SandboxRefusesEscapesAndStopsRunawayCalls)
{
    // These limits are shared by the whole process, not held by the fixture, so they are reset at
    // the end of the test.
    engine::Limits::get().m_nLuaInstructions = 2000000;
    engine::Limits::get().m_nLuaMemoryBytes = 64u * 1024u * 1024u;
    m_dir.writeFile("res/Script/Ok.lua", "return 'ok'");
    // Lies outside res, the resource root, so a script that reached it by absolute path or through
    // ".." would leave the note "escaped".
    m_dir.writeFile("abs.lua", "Recorder.note('escaped')");
    const std::string strAbsolute = m_dir.sub("abs.lua");
    struct SCase
    {
        const char* szName;
        std::string strCode;
    };
    // load, loadstring and loadfile return nil and a message instead of raising, so assert turns a
    // refusal into an error. In the pcall case the script catches the inner error, so the limit
    // has to end the outer loop too. The allocation case keeps a new string of over 4096 bytes per
    // turn, so it meets the 64 MiB limit within 16384 turns, long before its loop ends.
    const SCase cases[] = {
        {"os.execute", "os.execute('true')"},
        {"os.remove", "os.remove('x')"},
        {"io.open", "io.open('/etc/passwd')"},
        {"require ffi", "require 'ffi'"},
        {"require jit", "require 'jit'"},
        {"require io", "require 'io'"},
        {"debug", "debug.getinfo(1)"},
        {"loadlib", "package.loadlib('libc.so.6', 'system')"},
        {"bytecode by loadstring", "assert(loadstring(string.dump(function() end)))"},
        {"bytecode by load", "assert(load(string.dump(function() end)))"},
        {"absolute dofile", "dofile('" + strAbsolute + "')"},
        {"absolute loadfile", "assert(loadfile('" + strAbsolute + "'))"},
        {"dofile above the paths", "dofile('../abs.lua')"},
        {"require above the paths", "require '..abs'"},
        {"runaway loop", "while true do end"},
        {"runaway loop in pcall", "while true do pcall(function() while true do end end) end"},
        {"allocation", "local t = {} for i = 1, 1e9 do t[i] = string.rep('x', 4096) .. i end"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        m_vecErrors.clear();
        EXPECT_FALSE(m_pLua->executeString(c.strCode, c.szName));
        // Exactly one report for each refusal, even where the script wraps its loop in pcall.
        EXPECT_EQ(m_vecErrors.size(), 1u);
        // What the scripts need still works, in the same state.
        g_vecNotes.clear();
        // The note is built from "number", the first two digits of the year at time 0, "ok" from
        // the file, 6 and 3 combined bitwise to 2, the length 3, and the yielded "y". Two digits
        // are enough because the local year at time 0 is 1969 or 1970, depending on the time zone.
        EXPECT_TRUE(m_pLua->executeString("Recorder.note(type(os.time()) .. os.date('%Y', 0):sub(1, 2) .."
                                          " dofile('Ok.lua') .. bit.band(6, 3) .. #string.rep('a', 3) .. "
                                          "coroutine.wrap(function() coroutine.yield('y') end)())"));
        EXPECT_EQ(g_vecNotes, (std::vector<std::string>{"number19ok23y"}));
    }
    // Reached even when a case fails, because the EXPECT checks above do not leave the test.
    engine::Limits::reset();
}
