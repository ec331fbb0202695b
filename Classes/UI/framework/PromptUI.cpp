/*
 * Fills a notice box from stored text and closes it on OK. Text given to SetContent waits until
 * OnShowPanel copies it to the control, while ShowPrompt and ShowContent write to the bound
 * controls directly and do nothing before DoDataExchange has found them.
 */
#include "UI/framework/PromptUI.h"

#include "engine/Button.h"
#include "engine/Text.h"

#include "UI/framework/UIManager.h"

namespace
{
enum
{
    TAG_TITLE = 89,
    TAG_CONTENT = 90,
    TAG_OK = 91,
};
} // namespace

bool CPromptUI::DoDataExchange()
{
    BindCtrl(m_pTitle, TAG_TITLE);
    BindCtrl(m_pContent, TAG_CONTENT);
    BindCtrl(m_pOK, TAG_OK);
    return true;
}

bool CPromptUI::DoEventAdd()
{
    return AddTouchEvent(m_pOK, &CPromptUI::ClickOK);
}

void CPromptUI::OnShowPanel()
{
    // ShowContent does not change m_strContent, so each show puts the stored text back over text
    // written directly.
    ShowContent(m_strContent);
}

void CPromptUI::ShowPrompt(const std::string& strTitle)
{
    if (m_pTitle != nullptr)
        m_pTitle->setString(strTitle);
}

void CPromptUI::ShowContent(const std::string& strContent)
{
    if (m_pContent != nullptr)
        m_pContent->setString(strContent);
}

void CPromptUI::ClickOK(engine::Ref* pSender, engine::TouchEventType eType)
{
    (void)pSender;
    if (IsTouchEnded(eType) && CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->HidePanelDirect(EUIType_PromptUI);
}
