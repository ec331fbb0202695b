/*
 * Fills the card bag through the shared card list helper, which also keeps the chosen filter.
 * Showing the panel draws the list with that stored filter, and a tab replaces it, so the choice
 * outlives hiding.
 */
#include "UI/cards/CardPackageUI.h"

#include "UI/cards/CardListItemUI.h"
#include "cards/CardUIHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"

namespace
{
const int LIST_PACKAGE = 1;

CCardUIHelper* Lists()
{
    return Logic() != nullptr ? Logic()->GetCardUIHelper() : nullptr;
}
} // namespace

CCardPackageUI::CCardPackageUI()
    : CCardTabListUI(TAG_SLIDER)
{
}

CCardPackageUI::~CCardPackageUI()
{
    if (m_pSeparator != nullptr)
    {
        // The separator may be standing in the list, so it leaves through the list before the
        // reference is dropped.
        CCardListItemUI::DetachFromList(m_pSeparator);
        m_pSeparator->release();
    }
}

bool CCardPackageUI::DoDataExchange()
{
    CCardTabListUI::DoDataExchange();
    if (BindCtrl(m_pSeparator, TAG_SEPARATOR) != nullptr)
    {
        // Retained first, as leaving the parent could otherwise drop the last reference.
        m_pSeparator->retain();
        m_pSeparator->removeFromParent();
    }
    return true;
}

void CCardPackageUI::OnShowPanel()
{
    CCardUIHelper* pLists = Lists();
    if (pLists == nullptr)
        return;
    pLists->m_eOpenUIType = -1;
    pLists->RefreshCardList(LIST_PACKAGE, pLists->m_eCardProperty);
    SetSelectButton(pLists->m_eCardProperty);
}

void CCardPackageUI::OnHidePanel()
{
    if (Lists() != nullptr)
        Lists()->m_eOpenUIType = -1;
    ClearList();
}

void CCardPackageUI::OnTab(int nFilter)
{
    CCardUIHelper* pLists = Lists();
    if (pLists == nullptr)
        return;
    pLists->m_eCardProperty = nFilter;
    pLists->RefreshCardList(LIST_PACKAGE, nFilter);
    SetSelectButton(nFilter);
    m_pListViewEx->SetListToTop();
}
