/*
 * Binds a text and a bar from the screen's layout and writes a reported percent to both.
 */
#include "UI/game/UpdateResourcesUI.h"

#include "engine/LoadingBar.h"
#include "engine/Text.h"
#include "engine/Widget.h"

#include "Support/Utility.h"

CUpdateResourcesUI::~CUpdateResourcesUI()
{
    // The controls are borrowed from the widget tree, so the pointers are cleared and nothing is
    // deleted.
    m_pProgressText = nullptr;
    m_pLoadingBar = nullptr;
}

bool CUpdateResourcesUI::DoDataExchange()
{
    BindCtrl(m_pProgressText, TAG_PROGRESS_TEXT);
    BindCtrl(m_pLoadingBar, TAG_LOADING_BAR);
    return true;
}

void CUpdateResourcesUI::SetProgress(int nPercent)
{
    if (m_pProgressText == nullptr || m_pLoadingBar == nullptr)
        return;
    m_pLoadingBar->setPercent(static_cast<float>(nPercent));
    m_pProgressText->setString(IntToString(nPercent) + "%");
}
