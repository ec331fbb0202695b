// The task walks every 30124 push runs: the home panel's highlights and the task list's
// shown tasks, over task tables of n and 10n rows.

#include <benchmark/benchmark.h>

#include "support/TableRecords.h"

#include "UI/dungeon/TaskUI.h"
#include "dungeon/TaskMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "tables/TableDataMgr.h"
#include "tables/TaskCountTypeData.h"
#include "tables/TaskData.h"

namespace
{
const int COUNT_TYPES = 20;

// Roots with a task table of n tasks over twenty count types, none of them complete, so that
// the highlight walk visits every row; every third task has a completion record.
class CTaskWorld
{
public:
    explicit CTaskWorld(int nTasks)
    {
        CGameLogicMgr::m_pInstance = new CGameLogicMgr();
        CTableDataMgr::m_pInstance = new CTableDataMgr();
        CPlayer::m_pInstance = new CPlayer();
        for (int nType = 1; nType <= COUNT_TYPES; ++nType)
            testsupport::AddTableRecord<CTaskCountTypeData>(TABLE_TASK_COUNT_TYPE, nType);
        CTaskMgr* pTasks = CPlayer::m_pInstance->GetTaskMgr();
        for (int nId = 1; nId <= nTasks; ++nId)
        {
            CTaskData* pTask = testsupport::AddTableRecord<CTaskData>(TABLE_TASK, nId);
            pTask->SetType(nId % 3);
            pTask->SetDate("1|2|3|4|5|6|7");
            pTask->SetAmount(1);
            pTask->SetCountId(1 + nId % COUNT_TYPES);
            pTask->SetTarget(nId % 2 == 0 ? 0 : 5);
            pTask->SetVal(1000);
            if (nId % 3 == 0)
                pTasks->SetTaskCompleteData(nId, 0, 3);
        }
        for (int nType = 1; nType <= COUNT_TYPES; ++nType)
            pTasks->SetTaskCountData(nType, 10, -1);
    }
    ~CTaskWorld()
    {
        CPlayer::DestroyInstance();
        CTableDataMgr::DestroyInstance();
        CGameLogicMgr::DestroyInstance();
    }
    CTaskWorld(const CTaskWorld&) = delete;
    CTaskWorld& operator=(const CTaskWorld&) = delete;
};

void BM_TaskRefreshIsHaveCompleteTask(benchmark::State& state)
{
    CTaskWorld world(static_cast<int>(state.range(0)));
    CTaskMgr* pTasks = CPlayer::m_pInstance->GetTaskMgr();
    for (auto _ : state)
    {
        pTasks->RefreshIsHaveCompleteTask();
        benchmark::DoNotOptimize(pTasks->IsHaveCompleteTask());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TaskListShownTasks(benchmark::State& state)
{
    CTaskWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CTaskUI::GetShownTasks(emTaskType_Normal));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
} // namespace

BENCHMARK(BM_TaskRefreshIsHaveCompleteTask)->Arg(2000)->Arg(20000);
BENCHMARK(BM_TaskListShownTasks)->Arg(2000)->Arg(20000);
