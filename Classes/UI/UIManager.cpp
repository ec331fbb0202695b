#include "UIManager.h"

#include <algorithm>

#include "UIImageMgr.h"

// No screen type has a layout file before the UI configuration table is read and the
// layout reader exists, so every creation below yields nothing and registers nothing.

CUIManager::CUIManager() : m_pImageMgr(new CUIImageMgr())
{
    RegisterMgr(m_pImageMgr);
}

CUIManager::~CUIManager()
{
    ClearMgr();
    delete m_pImageMgr;
    m_pImageMgr = nullptr;
}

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

void CUIManager::ShowPanelDirect(EUIType eType)
{
    (void)eType;
}

void CUIManager::HidePanelDirect(EUIType eType)
{
    (void)eType;
}

void CUIManager::ClearCurUI()
{
    m_eCurUIType = EUIType_None;
    m_eLastUIType = EUIType_None;
}

bool CUIManager::ReleaseUI(EUIType eType)
{
    // Screen objects do not exist yet, so there is no screen to look for; the release
    // itself happens in the frame tick once they do.
    if (!IsValidType(eType))
        return false;
    if (std::find(m_vecReleaseUI.begin(), m_vecReleaseUI.end(), eType) == m_vecReleaseUI.end())
        m_vecReleaseUI.push_back(eType);
    return true;
}

void CUIManager::ClearOpenUIQueue()
{
    m_dequeOpenUI.clear();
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

CLoginGameUI* CUIManager::CreateLoginGameUI()
{
    return nullptr;
}

CLoginAccountUI* CUIManager::CreateLoginAccountUI()
{
    return nullptr;
}

CLoginRegisterUI* CUIManager::CreateLoginRegisterUI()
{
    return nullptr;
}

CLoginModifyPasswordUI* CUIManager::CreateModeifyPasswordUI()
{
    return nullptr;
}

CMainUI* CUIManager::CreateMainUI()
{
    return nullptr;
}

CStandUI* CUIManager::CreateStandUI()
{
    return nullptr;
}

CAnswerUI* CUIManager::CreateAnswerUI()
{
    return nullptr;
}

CArenaRoundRankUI* CUIManager::CreateArenaRoundRankUI()
{
    return nullptr;
}

CArenaBattleCardUI* CUIManager::CreateArenaBattleCardUI()
{
    return nullptr;
}

CFinalContinueUI* CUIManager::CreateFinalContinueUI()
{
    return nullptr;
}
