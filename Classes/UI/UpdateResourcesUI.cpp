/*
 * Binds the progress text and the loading bar by tag and shows one percentage on both. SetProgress
 * has an effect only after DoDataExchange has found the two controls.
 */
#include "UpdateResourcesUI.h"

#include <cstdio>

#include "engine/LoadingBar.h"
#include "engine/Text.h"
#include "engine/Widget.h"

#include "Utility.h"

namespace
{
// A control is a direct child of the root with that tag and of that class.
template <class TControl>
void BindControl(engine::Widget* pRoot, int nTag, TControl*& pControl)
{
    // A control that is already bound is kept, so binding again is harmless.
    if (pControl != nullptr)
        return;
    if (pRoot != nullptr)
        pControl = dynamic_cast<TControl*>(pRoot->getChildByTag(nTag));
    // Reached with null for a missing root, an unknown tag or a control of another class, as
    // dynamic_cast then yields null.
    if (pControl == nullptr)
        std::printf("Error: ID:(%d) relating dialog control invalid.\n", nTag);
}
}  // namespace

CUpdateResourcesUI::~CUpdateResourcesUI()
{
    m_pProgressText = nullptr;
    m_pLoadingBar = nullptr;
}

bool CUpdateResourcesUI::DoDataExchange()
{
    BindControl(m_pRoot, TAG_PROGRESS_TEXT, m_pProgressText);
    BindControl(m_pRoot, TAG_LOADING_BAR, m_pLoadingBar);
    return true;
}

void CUpdateResourcesUI::SetProgress(int nPercent)
{
    // Both or neither: 42 sets the bar to 42 and the text to "42%".
    if (m_pProgressText == nullptr || m_pLoadingBar == nullptr)
        return;
    m_pLoadingBar->setPercent(static_cast<float>(nPercent));
    m_pProgressText->setString(IntToString(nPercent) + "%");
}
