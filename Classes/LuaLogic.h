#pragma once

#include "engine/Ref.h"

// Native end of the Lua hooks: calls global script functions by name.
class CLuaLogic : public engine::Ref
{
public:
    CLuaLogic() = default;
    ~CLuaLogic() override = default;

    virtual bool Init();
    virtual void Release() {}
};
