#include "LuaLogic.h"

bool CLuaLogic::Init()
{
    return true;
}
