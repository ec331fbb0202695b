#include "UI/dungeon/ActivityFubenListUI.h"

#include "engine/ListView.h"

bool CActivityFubenListUI::DoDataExchange()
{
    BindCtrl(m_pList, 119);
    return true;
}

void CActivityFubenListUI::RefreshFubenBaseListView()
{
    if (m_pList != nullptr)
        m_pList->refreshView();
}
