/*
 * Passes script calls by name to the shared Lua engine; its own initialisation does no work and
 * succeeds.
 */
#include "LuaLogic.h"

#include "engine/LuaEngine.h"

bool CLuaLogic::Init()
{
    return true;
}

void CLuaLogic::ExeLuaFunction(const std::string& strName)
{
    engine::LuaEngine::getInstance()->executeGlobalFunction(strName);
}
