#include "tutorial/NewbieInterface.h"

#include "engine/EngineLog.h"
#include "engine/LuaEngine.h"

#include "Support/Log.h"
#include "UI/framework/UIManager.h"
#include "UI/login/CreatePlayerUI.h"
#include "core/MsgCenterMgr.h"
#include "core/SoundHelper.h"
#include "core/TDLogic.h"
#include "core/TimeMgr.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "login/Account.h"
#include "tutorial/NewbieSend.h"

CNewbieInterface* CNewbieInterface::s_pInstance = nullptr;

namespace
{
const char* const CLASS_NAME = "CNewbieInterface";

CMsgCenterMgr* MsgCenter()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetMsgCenterMgr() : nullptr;
}

::Log* DebugLog()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetLog() : nullptr;
}

void CallScript(const char* szFunction)
{
    if (CMsgCenterMgr* pMsgCenter = MsgCenter())
        pMsgCenter->DispatchMsg("Exe_LuaFunction", szFunction);
}

std::string AccountId()
{
    return CAccount::m_pInstance != nullptr ? CAccount::m_pInstance->GetAccountId() : std::string();
}

std::string NowDate()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr && pLogic->GetTimeMgr() != nullptr ? pLogic->GetTimeMgr()->GetNowDate()
                                                                : std::string();
}
} // namespace

CNewbieInterface* CNewbieInterface::GetInstance()
{
    if (s_pInstance == nullptr)
        s_pInstance = new CNewbieInterface();
    return s_pInstance;
}

void CNewbieInterface::DestroyInstance()
{
    CNewbieInterface* pInstance = s_pInstance;
    s_pInstance = nullptr;
    if (pInstance != nullptr)
        pInstance->release();
}

int CNewbieInterface::GetClientState() const
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic == nullptr || pLogic->GetClientStateMgr() == nullptr)
        return EClientState_None;
    return pLogic->GetClientStateMgr()->GetCurState();
}

int CNewbieInterface::PlayerLevel() const
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    return pPlayer != nullptr ? pPlayer->GetDynamicData()->GetCurLevel() : 0;
}

void CNewbieInterface::EnterNewbie(int nStep)
{
    if (CMsgCenterMgr* pMsgCenter = MsgCenter())
        pMsgCenter->DispatchMsg("Newbie_Enter", nStep);
}

void CNewbieInterface::HidePanelDirect(int nType)
{
    if (CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->HidePanelDirect(static_cast<EUIType>(nType));
}

void CNewbieInterface::PlayBackSound(int nSound)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetSoundHelper() != nullptr)
        pLogic->GetSoundHelper()->PlayBackGroundSound(nSound);
}

void CNewbieInterface::Log(const std::string& strText)
{
    if (::Log* pLog = DebugLog())
        pLog->WriteDebugLog(strText);
}

void CNewbieInterface::StartPlot()
{
    if (::Log* pLog = DebugLog())
        pLog->WriteDebugLog(std::string("CNewbieInterface::StartPlot"));
    CallScript("Start_Newbie");
}

void CNewbieInterface::FirstPlotEnd()
{
    CallScript("Fight_End");
}

void CNewbieInterface::AllPlotEnd()
{
    CTDLogic::GetInstance()->StoryFightEnd(AccountId(), NowDate());
    CallScript("Fight_End");
}

void CNewbieInterface::EnterCreatePlayer()
{
    CTDLogic::GetInstance()->CreatePlayerEnter(AccountId(), NowDate());
    if (CPlayer::m_pInstance != nullptr)
        CPlayer::m_pInstance->GetBattleQueue()->ClearBattleQueue();
    engine::engineLog("CNewbieInterface::EnterCreatePlayer Enter CS_Login");
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetClientStateMgr() != nullptr)
        pLogic->GetClientStateMgr()->EnterState(EClientState_Login);
    if (CUIManager* pUI = CUIManager::m_pInstance)
    {
        if (pUI->CreateCreatePlayerUI(static_cast<EPlayerType>(0)) != nullptr)
            pUI->ShowPanelDirect(EUIType_CreatePlayerUI);
    }
    CallScript("playPlotEnd");
    SaveNewbieStep();
}

void CNewbieInterface::SaveNewbieStep()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return;
    CNewbieSend::SendNewbieStep(
        static_cast<unsigned int>(pPlayer->GetDynamicData()->GetSlot(CDynamicData::SLOT_NEWBIE_STEP)));
}

// Script side. Every function checks its argument count first, before any object with a
// destructor exists, because a script error leaves the function at once.
namespace
{
CNewbieInterface* CheckSelf(lua_State* L, const char* szOperation, int nArgs)
{
    if (lua_gettop(L) != nArgs + 1)
        luaL_error(L, "%s:%s takes %d argument(s), %d given", CLASS_NAME, szOperation, nArgs,
                   lua_gettop(L) - 1);
    void* pObject = engine::LuaEngine::toObject(L, 1, CLASS_NAME);
    if (pObject == nullptr)
        luaL_error(L, "%s:%s must be called on the object from GetInstance", CLASS_NAME, szOperation);
    return static_cast<CNewbieInterface*>(pObject);
}

int CheckInt(lua_State* L, int nIndex)
{
    return static_cast<int>(luaL_checkinteger(L, nIndex));
}

int LuaGetInstance(lua_State* L)
{
    lua_getglobal(L, CLASS_NAME);
    bool bClassCall = lua_gettop(L) == 2 && lua_rawequal(L, 1, 2);
    lua_pop(L, 1);
    if (!bClassCall)
        return luaL_error(L, "call %s:GetInstance() with no argument", CLASS_NAME);
    engine::LuaEngine::pushObject(L, CNewbieInterface::GetInstance(), CLASS_NAME);
    return 1;
}

int LuaGetClientState(lua_State* L)
{
    lua_pushinteger(L, CheckSelf(L, "GetClientState", 0)->GetClientState());
    return 1;
}

int LuaPlayerLevel(lua_State* L)
{
    lua_pushinteger(L, CheckSelf(L, "PlayerLevel", 0)->PlayerLevel());
    return 1;
}

int LuaEnterNewbie(lua_State* L)
{
    CNewbieInterface* pSelf = CheckSelf(L, "EnterNewbie", 1);
    pSelf->EnterNewbie(CheckInt(L, 2));
    return 0;
}

int LuaHidePanelDirect(lua_State* L)
{
    CNewbieInterface* pSelf = CheckSelf(L, "HidePanelDirect", 1);
    pSelf->HidePanelDirect(CheckInt(L, 2));
    return 0;
}

int LuaPlayBackSound(lua_State* L)
{
    CNewbieInterface* pSelf = CheckSelf(L, "PlayBackSound", 1);
    pSelf->PlayBackSound(CheckInt(L, 2));
    return 0;
}

int LuaLog(lua_State* L)
{
    CNewbieInterface* pSelf = CheckSelf(L, "Log", 1);
    size_t nLength = 0;
    const char* szText = luaL_checklstring(L, 2, &nLength);
    pSelf->Log(std::string(szText, nLength));
    return 0;
}

int LuaActiveSkill(lua_State* L)
{
    CheckSelf(L, "ActiveSkill", 0)->ActiveSkill();
    return 0;
}

int LuaStartPlot(lua_State* L)
{
    CheckSelf(L, "StartPlot", 0)->StartPlot();
    return 0;
}

int LuaFirstPlotEnd(lua_State* L)
{
    CheckSelf(L, "FirstPlotEnd", 0)->FirstPlotEnd();
    return 0;
}
} // namespace

void register_all_Client(engine::LuaEngine* pEngine)
{
    if (pEngine == nullptr)
        return;
    static const luaL_Reg s_functions[] = {
        {"GetInstance", LuaGetInstance},
        {"GetClientState", LuaGetClientState},
        {"PlayerLevel", LuaPlayerLevel},
        {"EnterNewbie", LuaEnterNewbie},
        {"HidePanelDirect", LuaHidePanelDirect},
        {"PlayBackSound", LuaPlayBackSound},
        {"Log", LuaLog},
        {"ActiveSkill", LuaActiveSkill},
        {"StartPlot", LuaStartPlot},
        {"FirstPlotEnd", LuaFirstPlotEnd},
        {nullptr, nullptr},
    };
    pEngine->registerClass(CLASS_NAME, s_functions);
}
