#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <lua.hpp>

namespace engine
{

// Hosts the one Lua state of the run (LuaJIT, Lua 5.1 API).
//
// Scripts arrive with resource updates, so the state is a sandbox: base (with coroutine),
// string, table, math, bit, package (for require) and os.time/clock/date/difftime only; no
// io, debug, ffi or jit, no C loaders or package.loadlib, and chunks load as text only.
// Every call from native code runs under the instruction budget and heap ceiling of
// engine::Limits, checked from a count hook with the JIT off; past either the call stops
// with one error report, and every later hook of it stops it again.
//
// Scripts are read through FileUtils, so the search paths apply and marked files are
// decoded by its decode hook. Inside scripts, `require`, `dofile` and `loadfile` take the
// same road: package.loaders holds the preload searcher and a searcher of ours
// ("a.b" -> "a/b.lua" through the search paths) and nothing else, and dofile/loadfile are
// replaced. Every call into Lua is protected and carries a traceback; errors go to the
// error sink and never end the program.
//
// Main thread only: the interpreter is not thread-safe.
class LuaEngine
{
public:
    using ErrorSink = std::function<void(const std::string& message)>;

    static LuaEngine* getInstance();
    // Closes the state; the next getInstance() opens a fresh one (tests, program end).
    static void destroyInstance();

    lua_State* getLuaState() const { return m_pState; }

    // Where error messages go; an empty function restores the default (standard error).
    void setErrorSink(ErrorSink sink);
    void reportError(const std::string& message) const;

    // Runs a script file found through FileUtils. False (and one error report) when the
    // file is missing, does not compile or fails while running.
    bool executeScriptFile(const std::string& filename);
    bool executeString(const std::string& code, const std::string& chunkName = "string");

    // Calls a global function with no argument, one or two integers; results are dropped.
    // A missing global (or one that is not a function) is reported and returns false.
    bool executeGlobalFunction(const std::string& name);
    bool executeGlobalFunction(const std::string& name, int a);
    bool executeGlobalFunction(const std::string& name, int a, int b);
    bool isGlobalFunction(const std::string& name) const;

    // Native bindings with the plain C API.
    void registerFunction(const std::string& name, lua_CFunction function);
    // Adds the functions (a luaL_Reg list ending in {nullptr, nullptr}) to the global table
    // `className`, creating it when missing. The table is also its own __index, so it serves
    // as the metatable of objects pushed with pushObject and scripts may call obj:method().
    void registerClass(const std::string& className, const luaL_Reg* functions);
    // Pushes a light handle to a native object whose methods are those of `className`.
    static void pushObject(lua_State* state, void* object, const std::string& className);
    // The object at `index` when it was pushed with pushObject for `className`, else null.
    static void* toObject(lua_State* state, int index, const std::string& className);

    // Compiles a script found through FileUtils and pushes the chunk; on failure pushes the
    // message instead. Returns 0 or a Lua error status (LUA_ERRFILE for a missing file,
    // LUA_ERRRUN for a file that could not be read or decoded).
    static int loadFromFiles(lua_State* state, const std::string& filename);

private:
    LuaEngine();
    ~LuaEngine();
    LuaEngine(const LuaEngine&) = delete;
    LuaEngine& operator=(const LuaEngine&) = delete;

    void openLibraries();
    void installLoaders();
    static void budgetHook(lua_State* state, lua_Debug* debug);
    // Calls the function below `nargs` arguments on the stack; pops them all.
    bool protectedCall(int nargs, const std::string& context);
    bool pushGlobalFunction(const std::string& name);

    lua_State* m_pState = nullptr;
    ErrorSink m_errorSink;
    int m_nCallDepth = 0;
    std::uint64_t m_nInstructions = 0;
    bool m_bOverBudget = false;
};

} // namespace engine
