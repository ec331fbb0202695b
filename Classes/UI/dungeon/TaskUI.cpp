/*
 * Fills a task list screen from ten row objects that are made once with the screen and reused by
 * each refresh. Showing the panel takes the list kind from the player's task manager;
 * RefreshTaskList then switches the marks, resets the rows and gives them the ids from
 * GetShownTasks in order. The list control is emptied and refilled with the rows' root widgets,
 * while the row objects stay.
 */
#include "UI/dungeon/TaskUI.h"

#include <vector>

#include "engine/ListView.h"

#include "UI/dungeon/TaskBaseUI.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/UIToolHelper.h"
#include "dungeon/TaskMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "tables/TableBase.h"
#include "tables/TaskData.h"

CTaskUI::CTaskUI()
{
    for (CTaskBaseUI*& pRow : m_pRows)
        pRow = new CTaskBaseUI();
}

CTaskUI::~CTaskUI()
{
    // release may destroy the row, so its UI is released first.
    for (CTaskBaseUI* pRow : m_pRows)
    {
        pRow->ReleaseUI();
        pRow->release();
    }
}

bool CTaskUI::DoDataExchange()
{
    BindCtrl(m_pList, TAG_LIST);
    BindCtrl(m_pBack, TAG_BACK);
    BindCtrl(m_pNormalMark, TAG_NORMAL_MARK);
    BindCtrl(m_pRewardMark, TAG_REWARD_MARK);
    return true;
}

bool CTaskUI::DoEventAdd()
{
    return AddTouchEvent(m_pBack, &CTaskUI::OnBack);
}

CTaskBaseUI* CTaskUI::GetRow(int nIndex) const
{
    return nIndex >= 0 && nIndex < ROW_COUNT ? m_pRows[nIndex] : nullptr;
}

void CTaskUI::OnShowPanel()
{
    CPlayer* pPlayer = ThePlayer();
    // Without a player the normal mark is shown over an empty list, as GetShownTasks then finds
    // nothing.
    RefreshTaskList(pPlayer != nullptr ? pPlayer->GetTaskMgr()->GetTaskType() : emTaskType_Normal);
}

std::vector<int> CTaskUI::GetShownTasks(int nKind)
{
    std::vector<int> vComplete;
    CPlayer* pPlayer = ThePlayer();
    CTableBase* pTable = Tables() != nullptr ? Tables()->GetTable(TABLE_TASK) : nullptr;
    if (pPlayer == nullptr || pTable == nullptr)
        return vComplete;
    const CTaskMgr* pTasks = pPlayer->GetTaskMgr();
    std::vector<int> vOthers;
    // The task table is kept in ascending id.
    for (int i = 0; i < pTable->GetInfoCount(); ++i)
    {
        const auto* pTask = dynamic_cast<const CTaskData*>(pTable->GetDataByIndex(i));
        if (pTask == nullptr || pTask->GetType() != nKind ||
            pTasks->GetTaskCanShow(pTask->GetId()) != CTaskMgr::TASK_SHOW)
            continue;
        (pTasks->GetTaskIsComplete(pTask->GetId()) ? vComplete : vOthers).push_back(pTask->GetId());
    }
    // With ids 3, 5 and 8 shown and only 5 complete, the result is 5, 3, 8.
    vComplete.insert(vComplete.end(), vOthers.begin(), vOthers.end());
    return vComplete;
}

void CTaskUI::RefreshTaskList(int nKind)
{
    CUIToolHelper::ShowCtrl(m_pNormalMark, false);
    CUIToolHelper::ShowCtrl(m_pRewardMark, false);
    CUIToolHelper::ShowCtrl(nKind == emTaskType_Normal ? m_pNormalMark : m_pRewardMark, true);
    // Done even without a list control, and also for rows past the new count, which get no task
    // below.
    for (CTaskBaseUI* pRow : m_pRows)
        pRow->InitRow();
    if (m_pList == nullptr)
        return;
    m_pList->removeAllItems();
    m_pList->jumpToTop();
    const std::vector<int> vTasks = GetShownTasks(nKind);
    // Twelve tasks fill ten rows; the two cut are the last in order, so incomplete ones are
    // dropped first.
    for (int i = 0; i < ROW_COUNT && i < static_cast<int>(vTasks.size()); ++i)
    {
        m_pRows[i]->SetTaskData(vTasks[i]);
        if (m_pRows[i]->GetRootWidget() != nullptr)
            m_pList->pushBackCustomItem(m_pRows[i]->GetRootWidget());
    }
    m_pList->refreshView();
}

void CTaskUI::OnBack(engine::Ref*, engine::TouchEventType eType)
{
    if (IsTouchEnded(eType) && Screens() != nullptr)
        Screens()->ShowPanel(EUIType_MainSecondaryUI);
}
