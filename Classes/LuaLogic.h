#pragma once

#include <string>

#include "engine/Ref.h"

// Native end of the Lua hooks: calls global script functions by name.
class CLuaLogic : public engine::Ref
{
public:
    CLuaLogic() = default;
    ~CLuaLogic() override = default;

    virtual bool Init();
    // Calls the global script function with no argument; a missing one is reported by the
    // interpreter and nothing else happens.
    void ExeLuaFunction(const std::string& strName);
    virtual void Release() {}
};
