#include "UI/dungeon/ActivityFubenListUI.h"

#include "engine/ListView.h"

#include "UI/framework/UIToolHelper.h"

bool CActivityFubenListUI::DoDataExchange()
{
    BindCtrl(m_pList, 119);
    if (engine::Widget* pFooter = m_pRoot != nullptr ? m_pRoot->getWidgetChildByTag(122) : nullptr)
        BindCtrl(m_pRankButton, pFooter, 123);
    return true;
}

void CActivityFubenListUI::SetRankButtonShow(bool bShow)
{
    CUIToolHelper::ShowCtrl(m_pRankButton, bShow);
}

void CActivityFubenListUI::RefreshFubenBaseListView()
{
    if (m_pList != nullptr)
        m_pList->refreshView();
}
