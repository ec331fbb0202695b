#include "dungeon/TaskMgr.h"

#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryHelper.h"
#include "UI/main/MainSecondaryUI.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "tables/ETable.h"
#include "tables/TableBase.h"
#include "tables/TableDataMgr.h"
#include "tables/TaskData.h"

namespace
{
// Task kinds of the "type" column.
const int TASK_KIND_NORMAL = 0;
const int TASK_KIND_REWARD = 1;
const int TASK_KIND_RECHARGE = 2;

const CTaskData* TaskRow(int nTask)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    return pTables != nullptr ? pTables->GetData<CTaskData>(TABLE_TASK, nTask) : nullptr;
}

CTimeMgr* Clock()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetTimeMgr() : nullptr;
}

bool IsTimed(const CTaskData& task)
{
    return task.GetStartTime() > 0 || task.GetOverTime() > 0;
}
} // namespace

void CTaskMgr::AddTaskCountData(int nType, int nCount, int nValue)
{
    // The value is matched against the conditions of the type's tasks once they are loaded.
    (void)nValue;
    if (nType < 1)
        return;
    m_mapTaskCount[nType] += nCount;
}

int CTaskMgr::GetTaskCount(int nType) const
{
    auto it = m_mapTaskCount.find(nType);
    return it != m_mapTaskCount.end() ? it->second : 0;
}

void CTaskMgr::SetTaskCountData(int nType, int nValue, int nUnused)
{
    (void)nUnused;
    if (nType > 0)
        m_mapTaskCount[nType] = nValue;
}

void CTaskMgr::SetTaskCompleteData(int nTask, int nState, int nProgress)
{
    if (nTask > 0)
        m_mapTaskComplete[nTask] = STaskCompleteData{nState, nProgress};
}

const STaskCompleteData* CTaskMgr::GetTaskCompleteData(int nTask) const
{
    auto it = m_mapTaskComplete.find(nTask);
    return it != m_mapTaskComplete.end() ? &it->second : nullptr;
}

int CTaskMgr::GetTaskCanShow(int nTask) const
{
    const CTaskData* pTask = TaskRow(nTask);
    CTimeMgr* pClock = Clock();
    if (pTask == nullptr || CPlayer::m_pInstance == nullptr || pClock == nullptr)
        return TASK_HIDDEN;
    // Weekdays 1 Monday to 7 Sunday.
    const int nWeekDay = pClock->GetWeekDay() == 0 ? 7 : pClock->GetWeekDay();
    if (pTask->GetDate().count(nWeekDay) == 0)
        return TASK_HIDDEN;
    if (IsTimed(*pTask) &&
        (pClock->GetHour() < pTask->GetStartTime() || pClock->GetHour() >= pTask->GetOverTime()))
        return TASK_HIDDEN;
    if (CPlayer::m_pInstance->GetDynamicData()->GetCurLevel() < pTask->GetFloorLevel())
        return TASK_HIDDEN;
    if (pTask->GetForegroundTask() > 0)
    {
        const STaskCompleteData* pFore = GetTaskCompleteData(pTask->GetForegroundTask());
        if (pFore == nullptr || pFore->nState < 1)
            return TASK_WAIT_FOREGROUND;
    }
    const STaskCompleteData* pRecord = GetTaskCompleteData(nTask);
    const int nState = pRecord != nullptr ? pRecord->nState : 0;
    switch (pTask->GetType())
    {
        case TASK_KIND_NORMAL:
            return nState < pTask->GetAmount() ? TASK_SHOW : TASK_HIDDEN;
        case TASK_KIND_REWARD:
        case TASK_KIND_RECHARGE:
            return nState > 0 ? TASK_TAKEN : TASK_SHOW;
        default:
            return TASK_HIDDEN;
    }
}

bool CTaskMgr::GetTaskIsComplete(int nTask) const
{
    const CTaskData* pTask = TaskRow(nTask);
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    CTableBase* pCountTypes = pTables != nullptr ? pTables->GetTable(TABLE_TASK_COUNT_TYPE) : nullptr;
    if (pTask == nullptr || pCountTypes == nullptr || pCountTypes->FindData(pTask->GetCountId()) == nullptr)
        return false;
    const STaskCompleteData* pRecord = GetTaskCompleteData(nTask);
    if (IsTimed(*pTask))
    {
        CTimeMgr* pClock = Clock();
        if (pClock == nullptr || pClock->GetHour() < pTask->GetTarget() ||
            pClock->GetHour() >= pTask->GetOverTime())
            return false;
        return pRecord != nullptr && pRecord->nProgress >= pTask->GetVal();
    }
    if (pTask->GetTarget() > 0)
        return pRecord != nullptr && pRecord->nProgress >= pTask->GetVal();
    return GetTaskCount(pTask->GetCountId()) >= pTask->GetVal();
}

void CTaskMgr::RefreshIsHaveCompleteTask()
{
    m_bHaveCompleteTask = false;
    m_bHaveCompleteReward = false;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    CTableBase* pTasks = pTables != nullptr ? pTables->GetTable(TABLE_TASK) : nullptr;
    for (int i = 0; pTasks != nullptr && i < pTasks->GetInfoCount(); ++i)
    {
        if (m_bHaveCompleteTask && m_bHaveCompleteReward)
            break;
        const CTaskData* pTask = dynamic_cast<const CTaskData*>(pTasks->GetDataByIndex(i));
        if (pTask == nullptr || GetTaskCanShow(pTask->GetId()) != TASK_SHOW ||
            !GetTaskIsComplete(pTask->GetId()))
            continue;
        if (pTask->GetType() == TASK_KIND_NORMAL)
            m_bHaveCompleteTask = true;
        else if (pTask->GetType() == TASK_KIND_REWARD)
            m_bHaveCompleteReward = true;
    }
    CUIManager* pScreens = CUIManager::m_pInstance;
    CMainSecondaryUI* pHome =
        pScreens != nullptr ? pScreens->FindUI<CMainSecondaryUI>(EUIType_MainSecondaryUI) : nullptr;
    if (pHome == nullptr)
        return;
    pHome->SetNormalTaskHL(m_bHaveCompleteTask);
    pHome->SetRewardHL(m_bHaveCompleteReward);
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetMainSecondaryHelper() != nullptr)
        pLogic->GetMainSecondaryHelper()->UpdataMainPageRedPoint();
}

void CTaskMgr::Reset()
{
    m_bLoaded = false;
    m_nTaskType = 0;
    m_mapTaskCount.clear();
    m_mapTaskComplete.clear();
    m_bHaveCompleteTask = false;
    m_bHaveCompleteReward = false;
}
