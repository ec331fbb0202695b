#include "game/Roots.h"

#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"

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

std::string UIText(int nTextId)
{
    CTableDataMgr* pTables = Tables();
    return pTables != nullptr ? pTables->GetConfigText(nTextId) : std::string();
}

float ConfigFloat(EConfigType eId)
{
    CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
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
