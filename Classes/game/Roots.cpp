/*
 * Looks up the root singletons afresh on each call and builds small null-tolerant helpers on them.
 * Services owned by the game logic, such as the log, message centre, configuration and clock, are
 * reached through Logic(), so they need two checks: the root and then the service. A missing link
 * gives null, zero, an empty string or no action.
 */
#include "game/Roots.h"

#include "UI/framework/UIManager.h"
#include "core/MsgCenterMgr.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "login/Account.h"

CGameLogicMgr* Logic()
{
    return CGameLogicMgr::m_pInstance;
}

CUIManager* Screens()
{
    return CUIManager::m_pInstance;
}

CTableDataMgr* Tables()
{
    return CTableDataMgr::m_pInstance;
}

CPlayer* ThePlayer()
{
    return CPlayer::m_pInstance;
}

CGameNetMgr* GameNet()
{
    return CGameNetMgr::m_pInstance;
}

Log* GameLog()
{
    return Logic() != nullptr ? Logic()->GetLog() : nullptr;
}

CMsgCenterMgr* MsgCenter()
{
    return Logic() != nullptr ? Logic()->GetMsgCenterMgr() : nullptr;
}

void PostMsg(const std::string& strKey)
{
    if (CMsgCenterMgr* pMsgCenter = MsgCenter())
        pMsgCenter->DispatchMsg(strKey);
}

void PostMsg(const std::string& strKey, CMsgParam& param)
{
    // The caller's own object is handed on, with no copy made here.
    if (CMsgCenterMgr* pMsgCenter = MsgCenter())
        pMsgCenter->DispatchMsg(strKey, param);
}

void PostMsg(const std::string& strKey, int nValue)
{
    if (CMsgCenterMgr* pMsgCenter = MsgCenter())
        pMsgCenter->DispatchMsg(strKey, nValue);
}

void PostMsg(const std::string& strKey, const char* szText)
{
    // The text goes on as a bare pointer, so it must stay valid for the whole dispatch.
    if (CMsgCenterMgr* pMsgCenter = MsgCenter())
        pMsgCenter->DispatchMsg(strKey, szText);
}

std::string UIText(int nTextId)
{
    CTableDataMgr* pTables = Tables();
    return pTables != nullptr ? pTables->GetConfigText(nTextId) : std::string();
}

float ConfigFloat(EConfigType eId)
{
    CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    // A stored 0 and a missing configuration look the same to the caller.
    return pConfig != nullptr ? pConfig->GetFloat(eId) : 0.0f;
}

int ConfigInt(EConfigType eId)
{
    CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    return pConfig != nullptr ? pConfig->GetInt(eId) : 0;
}

void ShowPanelDirect(EUIType eType)
{
    if (CUIManager* pUI = Screens())
        pUI->ShowPanelDirect(eType);
}

void HidePanelDirect(EUIType eType)
{
    if (CUIManager* pUI = Screens())
        pUI->HidePanelDirect(eType);
}

std::string AnalyticsAccountId()
{
    return CAccount::m_pInstance != nullptr ? CAccount::m_pInstance->GetAccountId() : std::string();
}

std::string AnalyticsDate()
{
    CGameLogicMgr* pLogic = Logic();
    // The conditions run left to right, so the time manager is asked for only once the game logic
    // is known to exist.
    return pLogic != nullptr && pLogic->GetTimeMgr() != nullptr ? pLogic->GetTimeMgr()->GetNowDate()
                                                                : std::string();
}
