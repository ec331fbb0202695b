#include "UIManager.h"

// No screen type has a layout file before the UI configuration table is read and the
// layout reader exists, so every creation below yields nothing and registers nothing.

void CUIManager::SetMainLayer(engine::Node* pMainLayout)
{
    m_pMainLayout = pMainLayout;
}

engine::Node* CUIManager::CreateWidget(EUIType eType)
{
    (void)eType;
    return nullptr;
}

CUIBase* CUIManager::GetUI(EUIType eType)
{
    (void)eType;
    return nullptr;
}

void CUIManager::ShowPanel(EUIType eType)
{
    (void)eType;
}

void CUIManager::FrameOnMovePerSecond(float dt)
{
    (void)dt;
}

bool CUIManager::CreateInitAllUI()
{
    return true;
}

CLoginLogoUI* CUIManager::CreateLoginLogoUI()
{
    return nullptr;
}

CUpdateResourcesUI* CUIManager::CreateUpdateResourcesUI()
{
    return nullptr;
}

CMsgBoxYesNo* CUIManager::CreateYesNoMsgBox()
{
    return nullptr;
}

CLoginNoticeUI* CUIManager::CreateLoginNoticeUI()
{
    return nullptr;
}
