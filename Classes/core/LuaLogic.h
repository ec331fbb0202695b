#pragma once

#include <string>

#include "engine/Ref.h"

class CMsgCenterMgr;
class CMsgParam;

// Native end of the Lua hooks: calls global functions of the tutorial scripts by name,
// directly or when one of the "Exe_LuaFunction" keys is posted on the message centre.
// Results are ignored; a missing function or a failing script is reported to the debug
// log by the interpreter and changes nothing in the game. Main thread only.
class CLuaLogic : public engine::Ref
{
public:
    CLuaLogic() = default;
    // Drops every subscription it made.
    ~CLuaLogic() override;
    CLuaLogic(const CLuaLogic&) = delete;
    CLuaLogic& operator=(const CLuaLogic&) = delete;

    // Subscribes to its message-centre keys (once; a second call adds nothing).
    virtual bool Init();
    virtual void Release() {}

    void ExeLuaFunction(const std::string& strName);
    void ExeLuaFunction(const std::string& strName, int nFirst);
    void ExeLuaFunction(const std::string& strName, int nFirst, int nSecond);

private:
    void RegisterAllMsg();

    void OnOpenPanel(CMsgParam& param);
    void OnPlayerLevelup(CMsgParam& param);
    void OnPassBattle(CMsgParam& param);
    // Parameter text: the function's name; then the int, and the float cut toward zero to
    // an int (clamped to the int range, NaN as 0, where a plain conversion is undefined).
    void OnExeLuaFunction(CMsgParam& param);
    void OnExeLuaFunctionParam1(CMsgParam& param);
    void OnExeLuaFunctionParam2(CMsgParam& param);

    // The message centre it subscribed to; not owned.
    CMsgCenterMgr* m_pMsgCenter = nullptr;
};
