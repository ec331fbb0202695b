#pragma once

#include <string>

#include <lua.hpp>

#include "engine/LuaEngine.h"

namespace testsupport
{

// What the test's script functions wrote into the global "hooks" since the last call, e.g.
// "show 54;hide 61;"; the global is emptied.
inline std::string TakeScriptHooks()
{
    lua_State* L = engine::LuaEngine::getInstance()->getLuaState();
    lua_getglobal(L, "hooks");
    std::string strHooks = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    engine::LuaEngine::getInstance()->executeString("hooks = ''");
    return strHooks;
}

} // namespace testsupport
