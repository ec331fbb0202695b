/*
 * Builds one title row from a widget template that all rows share. The first row to initialise
 * creates and retains the template; releasing a row drops its own widget and leaves the template
 * for later rows.
 */
#include "UI/quiz/QuestionplazaShareListUI.h"

#include "engine/Layout.h"
#include "engine/Text.h"

#include "UI/framework/UIManager.h"
#include "game/Roots.h"

namespace
{
const int TAG_TITLE = 20;
}

engine::Widget* CQuestionplazaShareListUI::m_pPanelTemplate = nullptr;

CQuestionplazaShareListUI::~CQuestionplazaShareListUI()
{
    ReleaseUI();
}

bool CQuestionplazaShareListUI::InitUI()
{
    // A row that already has its widget returns here, so callers may repeat the call before each
    // use.
    if (m_pRoot != nullptr)
        return true;
    if (m_pPanelTemplate == nullptr && Screens() != nullptr)
    {
        m_pPanelTemplate = Screens()->CreateWidget(EUIType_QuestionplazaShareListUI);
        if (m_pPanelTemplate != nullptr)
            m_pPanelTemplate->retain();
    }
    return InitFromTemplate(m_pPanelTemplate, EUIType_QuestionplazaShareListUI);
}

bool CQuestionplazaShareListUI::DoDataExchange()
{
    BindCtrl(m_pTitle, TAG_TITLE);
    return true;
}

bool CQuestionplazaShareListUI::ReleaseUI()
{
    CUIBase::ReleaseUI();
    if (m_pRoot != nullptr)
    {
        m_pRoot->removeFromParent();
        m_pRoot->release();
        // Cleared so that the destructor's own call skips this block after an explicit release.
        m_pRoot = nullptr;
    }
    m_pTitle = nullptr;
    return true;
}

void CQuestionplazaShareListUI::SetQuestionTitle(const std::string& strTitle)
{
    if (m_pTitle != nullptr)
        m_pTitle->setString(strTitle);
}
