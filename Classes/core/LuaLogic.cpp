/*
 * Carries posts from the message centre to global Lua functions. Init subscribes the handlers; a
 * post then reaches the handler of its key, and the Exe_LuaFunction ones unpack the parameter into
 * the matching ExeLuaFunction overload, which hands it to the shared Lua engine. m_pMsgCenter
 * remembers where the subscriptions were made, so that they can be dropped later.
 */
#include "core/LuaLogic.h"

#include "engine/LuaEngine.h"

#include "Support/Utility.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "game/GameLogicMgr.h"

CLuaLogic::~CLuaLogic()
{
    // Null when no centre was ever found; otherwise the centre must still exist at this point.
    if (m_pMsgCenter != nullptr)
        m_pMsgCenter->RemoveRegister(this);
}

bool CLuaLogic::Init()
{
    // Without a message centre nothing is subscribed, yet the result is still true; a later call
    // can then subscribe.
    RegisterAllMsg();
    return true;
}

void CLuaLogic::RegisterAllMsg()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CMsgCenterMgr* pMsgCenter = pLogic != nullptr ? pLogic->GetMsgCenterMgr() : nullptr;
    if (pMsgCenter == nullptr)
        return;
    // Leave the old centre first: the destructor only knows the latest one, so the old one would
    // keep a dangling receiver.
    if (m_pMsgCenter != nullptr && m_pMsgCenter != pMsgCenter)
        m_pMsgCenter->RemoveRegister(this);
    m_pMsgCenter = pMsgCenter;
    pMsgCenter->RegisterMsg("Open_Panel", this, &CLuaLogic::OnOpenPanel);
    pMsgCenter->RegisterMsg("Player_Levelup", this, &CLuaLogic::OnPlayerLevelup);
    pMsgCenter->RegisterMsg("Pass_Battle", this, &CLuaLogic::OnPassBattle);
    pMsgCenter->RegisterMsg("Exe_LuaFunction", this, &CLuaLogic::OnExeLuaFunction);
    pMsgCenter->RegisterMsg("Exe_LuaFunctionParam1", this, &CLuaLogic::OnExeLuaFunctionParam1);
    pMsgCenter->RegisterMsg("Exe_LuaFunctionParam2", this, &CLuaLogic::OnExeLuaFunctionParam2);
}

void CLuaLogic::ExeLuaFunction(const std::string& strName)
{
    engine::LuaEngine::getInstance()->executeGlobalFunction(strName);
}

void CLuaLogic::ExeLuaFunction(const std::string& strName, int nFirst)
{
    engine::LuaEngine::getInstance()->executeGlobalFunction(strName, nFirst);
}

void CLuaLogic::ExeLuaFunction(const std::string& strName, int nFirst, int nSecond)
{
    engine::LuaEngine::getInstance()->executeGlobalFunction(strName, nFirst, nSecond);
}

void CLuaLogic::OnOpenPanel(CMsgParam& param)
{
    (void)param;
}

void CLuaLogic::OnPlayerLevelup(CMsgParam& param)
{
    (void)param;
}

void CLuaLogic::OnPassBattle(CMsgParam& param)
{
    (void)param;
}

void CLuaLogic::OnExeLuaFunction(CMsgParam& param)
{
    ExeLuaFunction(param.m_strText);
}

void CLuaLogic::OnExeLuaFunctionParam1(CMsgParam& param)
{
    ExeLuaFunction(param.m_strText, param.m_nInt);
}

void CLuaLogic::OnExeLuaFunctionParam2(CMsgParam& param)
{
    // For example, an int of 7 and a float of -2.9 call the function with 7 and -2.
    ExeLuaFunction(param.m_strText, param.m_nInt, TruncToInt(param.m_fFloat));
}
