/*
 * Runs Lua scripts in one shared LuaJIT state with a reduced set of libraries and a limit on
 * instructions and memory. The constructor opens the libraries before installLoaders edits them,
 * then switches the compiler off and sets the counting hook. The execute methods push a chunk or a
 * global function and pass it to protectedCall, which adds a traceback, tracks nesting and sends
 * failures to reportError. protectedCall and budgetHook share m_nCallDepth, m_nInstructions and
 * m_bOverBudget, and loadFromFiles serves both native callers and the Lua replacements for
 * require, dofile and loadfile.
 */
#include "engine/LuaEngine.h"

#include <sys/stat.h>

#include "engine/EngineLog.h"
#include "engine/FileUtils.h"
#include "engine/Limits.h"

namespace engine
{

namespace
{

LuaEngine* g_pLuaEngine = nullptr;

// Instructions between two checks of the budget and the heap.
const int kHookStep = 1000;
const char kBudgetMessage[] = "script stopped: over its instruction budget or memory ceiling";

// Whether a name a script gives (require, dofile, loadfile) stays below the search paths:
// relative, with no ".." part.
bool isScriptRelative(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\')
        return false;
    // Each part between slashes is compared whole: "a/../b" is refused at its second part, while
    // "a..b" passes. After the last part start becomes size + 1, which ends the loop.
    std::size_t start = 0;
    while (start <= name.size())
    {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2)
            return false;
        start = end + 1;
    }
    return true;
}

// load and loadstring of the base library, text chunks only: LuaJIT does not check bytecode.
int loadTextReplacement(lua_State* L)
{
    int nArgs = lua_gettop(L);
    // The upvalue is the original load, stored by openLibraries. LuaJIT's load takes strings as
    // well as functions, so one replacement serves both names.
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    if (nArgs >= 2)
        lua_pushvalue(L, 2);
    else
        lua_pushnil(L);
    lua_pushliteral(L, "t");
    // Two results cover both outcomes: the chunk padded with nil, or nil and the error message.
    lua_call(L, 3, 2);
    return 2;
}

// Restores the stack height on every way out of a call.
class StackGuard
{
public:
    explicit StackGuard(lua_State* state)
        : m_pState(state)
        , m_nTop(lua_gettop(state))
    {
    }
    ~StackGuard() { lua_settop(m_pState, m_nTop); }

private:
    lua_State* m_pState;
    int m_nTop;
};

// Message handler of every protected call: the error text with a traceback.
int tracebackHandler(lua_State* L)
{
    const char* msg = lua_tostring(L, 1);
    // lua_tostring gives null for error values that are neither strings nor numbers, such as
    // tables. Their __tostring is tried first, and failing that the message names the type.
    if (msg == nullptr)
    {
        if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING)
        {
            msg = lua_tostring(L, -1);
        }
        else
        {
            msg = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
        }
    }
    // Level 1 leaves this handler itself out of the traceback.
    luaL_traceback(L, L, msg, 1);
    return 1;
}

int panicHandler(lua_State* L)
{
    // Only an error outside any protected call gets here, and once this returns Lua ends the
    // process.
    const char* msg = lua_tostring(L, -1);
    engineLog(std::string("Lua panic: ") + (msg != nullptr ? msg : "(no message)"));
    return 0;
}

// package.loaders entry: "a.b" -> "a/b.lua" through the search paths.
int searcher(lua_State* L)
{
    std::string name = luaL_checkstring(L, 1);
    std::string file = name;
    // The extension is removed before the dots are replaced, so both "ui.main" and "ui/main.lua"
    // become "ui/main.lua" and not "ui/main/lua.lua".
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".lua") == 0)
        file.resize(file.size() - 4);
    for (char& c : file)
    {
        if (c == '.')
            c = '/';
    }
    file += ".lua";
    // The check runs on the converted name: "..x" has become "//x.lua" by now and is refused for
    // its leading slash.
    if (!isScriptRelative(file))
        return luaL_error(L, "module '%s' is not a relative name", name.c_str());
    int status = LuaEngine::loadFromFiles(L, file);
    if (status == 0)
        return 1;
    // A missing file is no error here: the returned text is collected by require, which goes on to
    // its next loader. Other failures are raised, so a syntax error is not reported as a missing
    // module.
    if (status == LUA_ERRFILE)
    {
        lua_pop(L, 1);
        lua_pushfstring(L, "\n\tno file '%s' in the search paths", file.c_str());
        return 1;
    }
    return luaL_error(L, "error loading module '%s':\n\t%s", name.c_str(), lua_tostring(L, -1));
}

int dofileReplacement(lua_State* L)
{
    std::string file = luaL_checkstring(L, 1);
    if (!isScriptRelative(file))
        return luaL_error(L, "cannot open '%s': scripts are named relative to the search paths",
                          file.c_str());
    // With only the name left at index 1, everything above it after the call is a result of the
    // chunk, hence the count of top minus one.
    lua_settop(L, 1);
    if (LuaEngine::loadFromFiles(L, file) != 0)
        return lua_error(L);
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - 1;
}

int loadfileReplacement(lua_State* L)
{
    std::string file = luaL_checkstring(L, 1);
    if (!isScriptRelative(file))
    {
        lua_pushnil(L);
        lua_pushfstring(L, "cannot open '%s': scripts are named relative to the search paths", file.c_str());
        return 2;
    }
    if (LuaEngine::loadFromFiles(L, file) == 0)
        return 1;
    lua_pushnil(L);
    // The message is already on the stack, so nil is moved below it to return nil and the message
    // in that order.
    lua_insert(L, -2);
    return 2;
}

} // namespace

LuaEngine* LuaEngine::getInstance()
{
    if (g_pLuaEngine == nullptr)
        g_pLuaEngine = new LuaEngine();
    return g_pLuaEngine;
}

void LuaEngine::destroyInstance()
{
    delete g_pLuaEngine;
    g_pLuaEngine = nullptr;
}

LuaEngine::LuaEngine()
{
    m_pState = luaL_newstate();
    lua_atpanic(m_pState, panicHandler);
    openLibraries();
    installLoaders();
    // Compiled traces call no hook, so the budget holds only in the interpreter.
    luaJIT_setmode(m_pState, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    lua_sethook(m_pState, budgetHook, LUA_MASKCOUNT, kHookStep);
}

void LuaEngine::openLibraries()
{
    // Scripts come with resource updates, so they get no file, process, debug or FFI access.
    static const luaL_Reg s_libs[] = {{"", luaopen_base},
                                      {LUA_LOADLIBNAME, luaopen_package},
                                      {LUA_TABLIBNAME, luaopen_table},
                                      {LUA_STRLIBNAME, luaopen_string},
                                      {LUA_MATHLIBNAME, luaopen_math},
                                      {LUA_BITLIBNAME, luaopen_bit},
                                      {LUA_OSLIBNAME, luaopen_os}};
    lua_State* L = m_pState;
    StackGuard guard(L);
    for (const luaL_Reg& lib : s_libs)
    {
        // The library name is passed as the argument, as the luaopen functions expect.
        lua_pushcfunction(L, lib.func);
        lua_pushstring(L, lib.name);
        lua_call(L, 1, 0);
    }
    // os keeps only its clock and calendar functions.
    lua_getglobal(L, LUA_OSLIBNAME);
    // The allowed functions are copied into a new table, so anything not named in the loop is
    // absent by default.
    lua_newtable(L);
    for (const char* name : {"time", "clock", "date", "difftime"})
    {
        lua_getfield(L, -2, name);
        lua_setfield(L, -2, name);
    }
    lua_pushvalue(L, -1);
    lua_setglobal(L, LUA_OSLIBNAME);
    lua_getglobal(L, LUA_LOADLIBNAME);
    lua_getfield(L, -1, "loaded");
    // package.loaded still holds the full os table, which require would hand out, so the reduced
    // one replaces it there too.
    lua_pushvalue(L, -3);
    lua_setfield(L, -2, LUA_OSLIBNAME);
    lua_pop(L, 1);
    // Without loadlib and cpath a script has no way through this table to load a native library.
    lua_pushnil(L);
    lua_setfield(L, -2, "loadlib");
    lua_pushnil(L);
    lua_setfield(L, -2, "cpath");
    lua_newtable(L);
    lua_setfield(L, -2, "preload");
    lua_pop(L, 3);
    // The original is fetched once, before the loop overwrites the global, so both closures wrap
    // the real function and not each other.
    lua_getglobal(L, "load");
    for (const char* name : {"load", "loadstring"})
    {
        lua_pushvalue(L, -1);
        lua_pushcclosure(L, loadTextReplacement, 1);
        lua_setglobal(L, name);
    }
}

void LuaEngine::budgetHook(lua_State* L, lua_Debug*)
{
    LuaEngine* self = g_pLuaEngine;
    // At depth zero no budget is running, and there is no protectedCall to catch and report an
    // error raised here.
    if (self == nullptr || self->m_pState != L || self->m_nCallDepth == 0)
        return;
    const Limits& limits = Limits::get();
    // The count grows in whole steps, so with a limit of 2500 the script stops at the third check,
    // when the count reaches 3000.
    self->m_nInstructions += kHookStep;
    if (!self->m_bOverBudget)
    {
        // lua_gc reports the heap in kilobytes, while the limit is in bytes.
        std::size_t heap = static_cast<std::size_t>(lua_gc(L, LUA_GCCOUNT, 0)) * 1024u;
        if (self->m_nInstructions <= limits.m_nLuaInstructions && heap <= limits.m_nLuaMemoryBytes)
            return;
        // Once set, the flag skips both checks, so freeing memory afterwards does not let the
        // script continue.
        self->m_bOverBudget = true;
        // Every instruction from here on stops it again, so a pcall cannot carry on.
        lua_sethook(L, budgetHook, LUA_MASKCOUNT, 1);
    }
    luaL_error(L, "%s", kBudgetMessage);
}

LuaEngine::~LuaEngine()
{
    if (m_pState != nullptr)
        lua_close(m_pState);
}

void LuaEngine::installLoaders()
{
    lua_State* L = m_pState;
    StackGuard guard(L);
    lua_getglobal(L, "package");
    if (lua_istable(L, -1))
    {
        lua_getfield(L, -1, "loaders");
        if (lua_istable(L, -1))
        {
            // Keep the preload searcher, put ours next and drop the ones that read the disk
            // directly (package.path, package.cpath), which would bypass the search paths.
            lua_newtable(L);
            // Slot 1 is the preload searcher, and require tries the slots in order, so preloaded
            // modules win over files.
            lua_rawgeti(L, -2, 1);
            lua_rawseti(L, -2, 1);
            lua_pushcfunction(L, searcher);
            lua_rawseti(L, -2, 2);
            lua_setfield(L, -3, "loaders");
        }
    }
    // The stock dofile and loadfile open paths directly; replacing the globals sends them through
    // loadFromFiles like require.
    lua_pushcfunction(L, dofileReplacement);
    lua_setglobal(L, "dofile");
    lua_pushcfunction(L, loadfileReplacement);
    lua_setglobal(L, "loadfile");
}

void LuaEngine::setErrorSink(ErrorSink sink)
{
    m_errorSink = std::move(sink);
}

void LuaEngine::reportError(const std::string& message) const
{
    // Setting an empty sink brings back the log output.
    if (m_errorSink)
    {
        m_errorSink(message);
    }
    else
    {
        engineLog(message);
    }
}

int LuaEngine::loadFromFiles(lua_State* L, const std::string& filename)
{
    FileUtils* files = FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(filename);
    // Success and failure alike leave exactly one value on the stack, the compiled chunk or an
    // error message. LUA_ERRFILE is returned only for a file that was not found, and searcher
    // relies on that distinction.
    if (fullPath.empty())
    {
        lua_pushfstring(L, "cannot find script '%s' in the search paths", filename.c_str());
        return LUA_ERRFILE;
    }
    Data data = files->getDataFromFile(fullPath);
    if (data.isNull())
    {
        // An empty script is fine; a file with bytes that yields none failed to read or decode.
        struct stat st;
        if (stat(fullPath.c_str(), &st) != 0 || st.st_size > 0)
        {
            lua_pushfstring(L, "cannot read or decode script '%s'", filename.c_str());
            return LUA_ERRRUN;
        }
    }
    const char* bytes = reinterpret_cast<const char*>(data.getBytes());
    std::size_t size = data.getSize();
    // Editors on some systems put a byte-order mark in front of UTF-8 text.
    if (size >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
        static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF)
    {
        bytes += 3;
        size -= 3;
    }
    // The "@" tells Lua that the chunk name is a file name, so messages read like
    // "ui/main.lua:12:". executeString uses "=" instead, which shows the name as given.
    std::string chunkName = "@" + filename;
    // An empty script may come without a buffer, so an empty literal stands in for it. Mode "t"
    // refuses precompiled bytecode.
    return luaL_loadbufferx(L, size > 0 ? bytes : "", size, chunkName.c_str(), "t");
}

bool LuaEngine::protectedCall(int nargs, const std::string& context)
{
    lua_State* L = m_pState;
    // The function and its nargs arguments must be on top of the stack. With two arguments on an
    // otherwise empty stack the top is 3 and base is 1; the handler goes in at 1 and the function
    // moves up to 2.
    int base = lua_gettop(L) - nargs;
    lua_pushcfunction(L, tracebackHandler);
    lua_insert(L, base);
    // The budget belongs to the outermost call; a script calling native code that calls back
    // into Lua spends from it.
    if (m_nCallDepth++ == 0)
    {
        m_nInstructions = 0;
        m_bOverBudget = false;
    }
    int status = lua_pcall(L, nargs, 0, base);
    // The flag is copied because the block below clears it before the error is reported.
    bool bOverBudget = m_bOverBudget;
    // Only the outermost call clears the flag. After a nested call it stays set, so the script
    // that called native code is stopped as well.
    if (--m_nCallDepth == 0 && m_bOverBudget)
    {
        m_bOverBudget = false;
        // The hook was firing on every instruction; the normal step must be back before the next
        // call starts.
        lua_sethook(L, budgetHook, LUA_MASKCOUNT, kHookStep);
        // What the stopped call held is garbage now; free it before anything else runs.
        lua_gc(L, LUA_GCCOLLECT, 0);
    }
    if (status != 0)
    {
        if (bOverBudget && m_nCallDepth > 0)
        {
            // The outermost call reports it once.
        }
        else if (bOverBudget)
        {
            reportError("Lua error (" + context + "): " + kBudgetMessage);
        }
        else
        {
            const char* msg = lua_tostring(L, -1);
            reportError("Lua error (" + context + "): " + (msg != nullptr ? msg : "(no message)"));
        }
        // Removing the message and then the handler leaves the stack as it was before the function
        // was pushed.
        lua_pop(L, 1);
    }
    lua_remove(L, base);
    return status == 0;
}

bool LuaEngine::executeScriptFile(const std::string& filename)
{
    // The guard also removes the error message that a failed load leaves behind.
    StackGuard guard(m_pState);
    if (loadFromFiles(m_pState, filename) != 0)
    {
        const char* msg = lua_tostring(m_pState, -1);
        reportError("Lua error (loading " + filename + "): " + (msg != nullptr ? msg : "(no message)"));
        return false;
    }
    return protectedCall(0, "running " + filename);
}

bool LuaEngine::executeString(const std::string& code, const std::string& chunkName)
{
    StackGuard guard(m_pState);
    std::string name = "=" + chunkName;
    if (luaL_loadbufferx(m_pState, code.data(), code.size(), name.c_str(), "t") != 0)
    {
        const char* msg = lua_tostring(m_pState, -1);
        reportError("Lua error (loading " + chunkName + "): " + (msg != nullptr ? msg : "(no message)"));
        return false;
    }
    return protectedCall(0, "running " + chunkName);
}

bool LuaEngine::pushGlobalFunction(const std::string& name)
{
    lua_getglobal(m_pState, name.c_str());
    if (lua_isfunction(m_pState, -1))
        return true;
    // On failure nothing stays on the stack; on success the function does, and the caller must
    // push its arguments directly above it.
    lua_pop(m_pState, 1);
    reportError("Lua error (calling " + name + "): no global function of that name");
    return false;
}

bool LuaEngine::isGlobalFunction(const std::string& name) const
{
    StackGuard guard(m_pState);
    lua_getglobal(m_pState, name.c_str());
    return lua_isfunction(m_pState, -1);
}

bool LuaEngine::executeGlobalFunction(const std::string& name)
{
    StackGuard guard(m_pState);
    if (!pushGlobalFunction(name))
        return false;
    return protectedCall(0, "calling " + name);
}

bool LuaEngine::executeGlobalFunction(const std::string& name, int a)
{
    StackGuard guard(m_pState);
    if (!pushGlobalFunction(name))
        return false;
    lua_pushinteger(m_pState, a);
    return protectedCall(1, "calling " + name);
}

bool LuaEngine::executeGlobalFunction(const std::string& name, int a, int b)
{
    StackGuard guard(m_pState);
    if (!pushGlobalFunction(name))
        return false;
    lua_pushinteger(m_pState, a);
    lua_pushinteger(m_pState, b);
    return protectedCall(2, "calling " + name);
}

void LuaEngine::registerFunction(const std::string& name, lua_CFunction function)
{
    StackGuard guard(m_pState);
    lua_pushcfunction(m_pState, function);
    lua_setglobal(m_pState, name.c_str());
}

void LuaEngine::registerClass(const std::string& className, const luaL_Reg* functions)
{
    lua_State* L = m_pState;
    StackGuard guard(L);
    lua_getglobal(L, className.c_str());
    // An existing table is kept and extended, so registering a class twice adds to its functions.
    if (!lua_istable(L, -1))
    {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_setglobal(L, className.c_str());
    }
    // The table is its own __index, so it can serve as the metatable in pushObject and
    // obj:method() finds the functions registered here.
    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "__index");
    if (functions != nullptr)
        luaL_register(L, nullptr, functions);
}

void LuaEngine::pushObject(lua_State* L, void* object, const std::string& className)
{
    if (object == nullptr)
    {
        lua_pushnil(L);
        return;
    }
    // The userdata stores just the pointer and takes no reference, so the native side must keep
    // the object alive while scripts use it. Each push makes a new userdata, even for the same
    // object.
    void** slot = static_cast<void**>(lua_newuserdata(L, sizeof(void*)));
    *slot = object;
    lua_getglobal(L, className.c_str());
    if (lua_istable(L, -1))
    {
        lua_setmetatable(L, -2);
    }
    else
    {
        // For a class that is not registered the userdata stays without a metatable, and toObject
        // returns null for it.
        lua_pop(L, 1);
    }
}

void* LuaEngine::toObject(lua_State* L, int index, const std::string& className)
{
    // A negative index is made absolute because the pushes below would shift its meaning: with
    // three values, -1 becomes 3. Pseudo-indices such as the registry are left alone.
    if (index < 0 && index > LUA_REGISTRYINDEX)
        index = lua_gettop(L) + index + 1;
    void** slot = static_cast<void**>(lua_touserdata(L, index));
    // A light userdata is itself the address and not a slot holding one, so it must not be
    // dereferenced. A failed lua_getmetatable pushes nothing, so returning here leaves the stack
    // balanced.
    if (slot == nullptr || lua_islightuserdata(L, index) || !lua_getmetatable(L, index))
        return nullptr;
    lua_getglobal(L, className.c_str());
    // The metatable must be the very table registered under className; an object pushed under
    // another class name gives null.
    bool same = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return same ? *slot : nullptr;
}

} // namespace engine
