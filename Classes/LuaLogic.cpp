#include "LuaLogic.h"

#include <climits>
#include <cmath>

#include "engine/LuaEngine.h"

#include "GameLogicMgr.h"
#include "MsgCenterMgr.h"

CLuaLogic::~CLuaLogic()
{
    if (m_pMsgCenter != nullptr)
        m_pMsgCenter->RemoveRegister(this);
}

bool CLuaLogic::Init()
{
    RegisterAllMsg();
    return true;
}

void CLuaLogic::RegisterAllMsg()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CMsgCenterMgr* pMsgCenter = pLogic != nullptr ? pLogic->GetMsgCenterMgr() : nullptr;
    if (pMsgCenter == nullptr)
        return;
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

int CLuaLogic::TruncateToInt(float fValue)
{
    if (std::isnan(fValue))
        return 0;
    // -2^31 is exact as a float; 2^31 is the first float above the int range.
    if (fValue >= 2147483648.0f)
        return INT_MAX;
    if (fValue <= -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(fValue);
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
    ExeLuaFunction(param.m_strText, param.m_nInt, TruncateToInt(param.m_fFloat));
}
