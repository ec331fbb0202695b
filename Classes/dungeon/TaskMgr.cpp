/*
 * Keeps the counters and completion records behind the task lists, and answers from them whether a
 * task is listed, reached or claimable. Events enter through AddTaskCountData, which credits a
 * matching task's own progress, raises the type's counter and spreads to related types; the two
 * setters store values directly. GetTaskRewardStatus joins GetTaskCanShow and GetTaskIsComplete,
 * and RefreshIsHaveCompleteTask runs the same two checks over the whole table. The highlights are
 * a snapshot: counting an event does not change them until that refresh is called again.
 */
#include "dungeon/TaskMgr.h"

#include "UI/dungeon/TaskUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryHelper.h"
#include "UI/main/MainSecondaryUI.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "shop/ThewHelper.h"
#include "tables/ETable.h"
#include "tables/TableBase.h"
#include "tables/TableDataMgr.h"
#include "tables/TaskCountTypeData.h"
#include "tables/TaskData.h"

namespace
{
// Task kinds of the "type" column.
const int TASK_KIND_NORMAL = 0;
const int TASK_KIND_REWARD = 1;
const int TASK_KIND_RECHARGE = 2;
// Tasks rewarding stamina, refused while the stamina is full.
const int TASK_THEW_500 = 500;
const int TASK_THEW_507 = 507;
const int TASK_THEW_508 = 508;
// "cleartype" values of taskcount.tab.
const int COUNT_CLEAR_DAILY = 1;
const int COUNT_CLEAR_DECREASE = 2;
// Count types the client itself credits: the hour tick and the days of play.
const int COUNT_TYPE_HOUR = 1;
// ResetDayData counts this type with the value -1. Tasks are only matched on targets above 0, so
// the daily event moves counters and never a task's own progress.
const int COUNT_TYPE_DAILY = 21;
// A day is added only while the counter is 6 or less: 6 becomes 7, and a counter that still reads
// 7 is left alone.
const int COUNT_DAILY_CEILING = 7;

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

// One bound is enough, so hours 0 to 8 count as timed. A row with a start hour but an end of 0 is
// timed too, and GetTaskCanShow then hides it at every hour.
bool IsTimed(const CTaskData& task)
{
    return task.GetStartTime() > 0 || task.GetOverTime() > 0;
}
} // namespace

void CTaskMgr::AddTaskCountData(int nType, int nCount, int nValue)
{
    // taskcount.tab may relate types in a cycle; each is credited once per event.
    std::set<int> setCounted;
    CountType(nType, nCount, nValue, setCounted);
}

void CTaskMgr::CountType(int nType, int nCount, int nValue, std::set<int>& setCounted)
{
    // The insert both tests and marks the type, before any recursion. With types A and B related
    // to each other, A credits B, and B's call back to A stops here.
    if (nType < 1 || !setCounted.insert(nType).second)
        return;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CTaskCountTypeData* pType =
        pTables != nullptr ? pTables->GetData<CTaskCountTypeData>(TABLE_TASK_COUNT_TYPE, nType) : nullptr;
    if (pType == nullptr)
        return;
    for (int nTask : pType->GetTasks())
    {
        const CTaskData* pTask = TaskRow(nTask);
        if (pTask == nullptr || pTask->GetTarget() <= 0)
            continue;
        // For a timed task the value is an hour: target 12 and end 14 match 12 and 13 but not 14.
        // An untimed task needs the exact value.
        const bool bMatch = IsTimed(*pTask) ? pTask->GetTarget() <= nValue && nValue < pTask->GetOverTime()
                                            : pTask->GetTarget() == nValue;
        if (bMatch)
        {
            // One event credits at most one task per type, so where several would match, the first
            // in the type's list wins.
            AddTaskCompleteNum(nTask, nCount);
            break;
        }
    }
    // The counter grows even when no task matched, because tasks without a target are judged by it
    // in GetTaskIsComplete.
    m_mapTaskCount[nType] += nCount;
    // Related types get the same count and value, so their own tasks are matched against the same
    // event.
    for (int nRelative : pType->GetRelative())
        CountType(nRelative, nCount, nValue, setCounted);
}

void CTaskMgr::AddTaskCompleteNum(int nTask, int nCount)
{
    m_mapTaskComplete[nTask].nProgress += nCount;
}

// Tests the record's state, not the goal: a normal task with an amount of 3 already answers true
// at state 1. GetTaskIsComplete is the test of the goal.
bool CTaskMgr::GetTaskIsCompleted(int nTask) const
{
    const TaskCompleteData* pRecord = GetTaskCompleteData(nTask);
    return pRecord != nullptr && pRecord->nState >= 1;
}

void CTaskMgr::ResetTaskCountData()
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    for (auto& counter : m_mapTaskCount)
    {
        const CTaskCountTypeData* pType =
            pTables != nullptr ? pTables->GetData<CTaskCountTypeData>(TABLE_TASK_COUNT_TYPE, counter.first)
                               : nullptr;
        if (pType == nullptr)
            continue;
        // A daily counter of 3 becomes 0 and a decreasing one becomes 2, never going below 0 by
        // this step. Other clear types, and types without a row, keep their value.
        if (pType->GetClearType() == COUNT_CLEAR_DAILY)
            counter.second = 0;
        else if (pType->GetClearType() == COUNT_CLEAR_DECREASE && counter.second > 0)
            --counter.second;
    }
    for (auto& record : m_mapTaskComplete)
    {
        // Records are zeroed, not erased, so the loop's iterator stays valid. Reward and recharge
        // records are kept, so what was claimed stays claimed after the day change.
        const CTaskData* pTask = TaskRow(record.first);
        if (pTask != nullptr && pTask->GetType() == TASK_KIND_NORMAL)
            record.second = TaskCompleteData{};
    }
}

void CTaskMgr::ResetDayData()
{
    // The reset has to come first, or it could wipe the hour and the day credited below.
    ResetTaskCountData();
    CTimeMgr* pClock = Clock();
    // Without a clock the hour is 0, which matches no task because targets of 0 are skipped; the
    // counter still grows.
    AddTaskCountData(COUNT_TYPE_HOUR, 1, pClock != nullptr ? pClock->GetHour() : 0);
    // The daily type climbs by one a day up to its ceiling.
    if (GetTaskCountData(COUNT_TYPE_DAILY) <= COUNT_DAILY_CEILING - 1)
        AddTaskCountData(COUNT_TYPE_DAILY, 1, -1);
    if (CTaskUI* pScreen = CUIManager::m_pInstance != nullptr
                               ? CUIManager::m_pInstance->FindUI<CTaskUI>(EUIType_TaskUI)
                               : nullptr)
        pScreen->RefreshTaskList(m_nTaskType);
}

int CTaskMgr::GetTaskCountData(int nType) const
{
    // Looks up with find, so asking about a type never adds an entry that the day change would
    // then walk.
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
        m_mapTaskComplete[nTask] = TaskCompleteData{nState, nProgress};
}

// The pointer leads into the map. Adding other records leaves it valid, but Reset destroys the
// record behind it, so it should not be kept.
const TaskCompleteData* CTaskMgr::GetTaskCompleteData(int nTask) const
{
    auto it = m_mapTaskComplete.find(nTask);
    return it != m_mapTaskComplete.end() ? &it->second : nullptr;
}

// The first check that fails decides the answer. The foreground check follows those on weekday,
// hours and level, so TASK_WAIT_FOREGROUND means that only the earlier task or this task's own
// state still stands in the way.
int CTaskMgr::GetTaskCanShow(int nTask) const
{
    const CTaskData* pTask = TaskRow(nTask);
    CTimeMgr* pClock = Clock();
    if (pTask == nullptr || CPlayer::m_pInstance == nullptr || pClock == nullptr)
        return TASK_HIDDEN;
    // Weekdays 1 Monday to 7 Sunday.
    const int nWeekDay = pClock->GetWeekDay() == 0 ? 7 : pClock->GetWeekDay();
    // A task with no weekdays in its set is hidden every day.
    if (pTask->GetDate().count(nWeekDay) == 0)
        return TASK_HIDDEN;
    // The end hour is excluded: start 12 and end 14 list the task from 12:00 until 13:59.
    if (IsTimed(*pTask) &&
        (pClock->GetHour() < pTask->GetStartTime() || pClock->GetHour() >= pTask->GetOverTime()))
        return TASK_HIDDEN;
    if (CPlayer::m_pInstance->GetDynamicData()->GetCurLevel() < pTask->GetFloorLevel())
        return TASK_HIDDEN;
    if (pTask->GetForegroundTask() > 0)
    {
        // One completion of the foreground task is enough, even if its own amount is higher.
        const TaskCompleteData* pFore = GetTaskCompleteData(pTask->GetForegroundTask());
        if (pFore == nullptr || pFore->nState < 1)
            return TASK_WAIT_FOREGROUND;
    }
    const TaskCompleteData* pRecord = GetTaskCompleteData(nTask);
    const int nState = pRecord != nullptr ? pRecord->nState : 0;
    switch (pTask->GetType())
    {
        // The state is compared with the amount: with an amount of 3, states 0, 1 and 2 keep the
        // task listed and 3 hides it.
        case TASK_KIND_NORMAL:
            return nState < pTask->GetAmount() ? TASK_SHOW : TASK_HIDDEN;
        // These kinds are done at state 1 and answer TASK_TAKEN instead of hidden, so a caller can
        // tell a claimed one apart.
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
    const TaskCompleteData* pRecord = GetTaskCompleteData(nTask);
    if (IsTimed(*pTask))
    {
        // The window opens at the target hour, not the start hour. With start 10, target 12 and
        // end 14, the task is listed from 10 but can only be complete at 12 and 13.
        CTimeMgr* pClock = Clock();
        if (pClock == nullptr || pClock->GetHour() < pTask->GetTarget() ||
            pClock->GetHour() >= pTask->GetOverTime())
            return false;
        return pRecord != nullptr && pRecord->nProgress >= pTask->GetVal();
    }
    // A task with a target has its own progress; one without shares its type's counter. With a
    // counter of 5, a goal of 3 is reached and a goal of 10 is not.
    if (pTask->GetTarget() > 0)
        return pRecord != nullptr && pRecord->nProgress >= pTask->GetVal();
    return GetTaskCountData(pTask->GetCountId()) >= pTask->GetVal();
}

int CTaskMgr::GetTaskRewardStatus(int nTask) const
{
    // The stamina check runs before the listing check and may show a prompt, so this method suits
    // a claim attempt rather than a silent query.
    if (nTask == TASK_THEW_500 || nTask == TASK_THEW_507 || nTask == TASK_THEW_508)
    {
        CPlayer* pPlayer = CPlayer::m_pInstance;
        if (pPlayer != nullptr && pPlayer->GetThewHelper()->CheckCurThew())
        {
            CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
            if (pLogic != nullptr && pLogic->GetPromptHelper() != nullptr)
                pLogic->GetPromptHelper()->PromptInfo(EPrompt_ThewTooHigh);
            return TASK_HIDDEN;
        }
    }
    const int nShow = GetTaskCanShow(nTask);
    if (nShow != TASK_SHOW)
        return nShow;
    // An unreached goal answers TASK_HIDDEN, the same value as an unlisted task, so the result
    // alone does not tell which it was.
    return GetTaskIsComplete(nTask) ? TASK_SHOW : TASK_HIDDEN;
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
        // Uses the two checks directly instead of GetTaskRewardStatus, so scanning the table
        // raises no stamina prompt, and full stamina does not hold back a highlight.
        if (pTask == nullptr || GetTaskCanShow(pTask->GetId()) != TASK_SHOW ||
            !GetTaskIsComplete(pTask->GetId()))
            continue;
        // Recharge tasks set neither flag.
        if (pTask->GetType() == TASK_KIND_NORMAL)
            m_bHaveCompleteTask = true;
        else if (pTask->GetType() == TASK_KIND_REWARD)
            m_bHaveCompleteReward = true;
    }
    CUIManager* pScreens = CUIManager::m_pInstance;
    CMainSecondaryUI* pHome =
        pScreens != nullptr ? pScreens->FindUI<CMainSecondaryUI>(EUIType_MainSecondaryUI) : nullptr;
    // Without the home panel both flags are already up to date, but the red dot is not recomputed.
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
