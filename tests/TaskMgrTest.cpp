#include <gtest/gtest.h>

#include "support/PlayerFixture.h"
#include "support/TableRecords.h"

#include "core/TimeMgr.h"
#include "dungeon/TaskMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "tables/TableDataMgr.h"
#include "tables/TaskCountTypeData.h"
#include "tables/TaskData.h"

namespace
{
using testsupport::PlayerTest;

// A task manager over hand-made task and count type tables, with the game clock in UTC.
class TaskMgrTest : public PlayerTest
{
protected:
    static CTaskCountTypeData* AddType(int nId, int nClearType = -1)
    {
        CTaskCountTypeData* pType =
            testsupport::AddTableRecord<CTaskCountTypeData>(TABLE_TASK_COUNT_TYPE, nId);
        pType->SetClearType(nClearType);
        return pType;
    }

    // A normal task of the count type, listed as the task table's loading lists it.
    static CTaskData* AddTask(int nId, int nType, int nTarget, int nOverTime = 0)
    {
        CTaskData* pTask = testsupport::AddTableRecord<CTaskData>(TABLE_TASK, nId);
        pTask->SetType(0);
        pTask->SetCountId(nType);
        pTask->SetTarget(nTarget);
        pTask->SetOverTime(nOverTime);
        CTableDataMgr::m_pInstance->GetData<CTaskCountTypeData>(TABLE_TASK_COUNT_TYPE, nType)->AddTask(nId);
        return pTask;
    }

    static int Progress(const CTaskMgr& tasks, int nTask)
    {
        const TaskCompleteData* pRecord = tasks.GetTaskCompleteData(nTask);
        return pRecord != nullptr ? pRecord->nProgress : -1;
    }

    static void SetClock(unsigned long long uTime)
    {
        CTimeMgr* pClock = CGameLogicMgr::m_pInstance->GetTimeMgr();
        pClock->SetTimeOffset(uTime);
        pClock->UpdateTime();
    }
};

TEST_F(TaskMgrTest, CountingCreditsTheFirstMatchingTaskAndTheRelativeTypes)
{
    AddType(3)->AddRelative(4);
    AddType(4);
    AddTask(10, 3, 0);     // counts with the type's counter only
    AddTask(11, 3, 5);     // matches value 5
    AddTask(12, 3, 5);     // matches too, but only the first match is credited
    AddTask(13, 3, 8, 12); // timed: values 8 up to 11
    AddTask(20, 4, 5);

    CTaskMgr tasks;
    tasks.AddTaskCountData(3, 2, 5);
    EXPECT_EQ(2, tasks.GetTaskCountData(3));
    EXPECT_EQ(2, tasks.GetTaskCountData(4));
    EXPECT_EQ(2, Progress(tasks, 11));
    EXPECT_EQ(-1, Progress(tasks, 12));
    EXPECT_EQ(2, Progress(tasks, 20));
    EXPECT_EQ(-1, Progress(tasks, 10));

    tasks.AddTaskCountData(3, 1, 11);
    tasks.AddTaskCountData(3, 1, 12); // the window closes at 12
    EXPECT_EQ(1, Progress(tasks, 13));
    EXPECT_EQ(4, tasks.GetTaskCountData(3));

    // Types missing from the table, and those below 1, count nothing.
    tasks.AddTaskCountData(9, 1, 5);
    tasks.AddTaskCountData(0, 1, 5);
    EXPECT_EQ(0, tasks.GetTaskCountData(9));
    EXPECT_EQ(0, tasks.GetTaskCountData(0));
}

TEST_F(TaskMgrTest, CyclicRelativeTypesAreCountedOncePerEvent)
{
    AddType(1)->AddRelative(2);
    AddType(2)->AddRelative(1);
    AddType(3)->AddRelative(3);
    AddTask(30, 3, 7);

    CTaskMgr tasks;
    tasks.AddTaskCountData(1, 1, -1);
    tasks.AddTaskCountData(3, 1, 7);
    EXPECT_EQ(1, tasks.GetTaskCountData(1));
    EXPECT_EQ(1, tasks.GetTaskCountData(2));
    EXPECT_EQ(1, tasks.GetTaskCountData(3));
    EXPECT_EQ(1, Progress(tasks, 30));
}

TEST_F(TaskMgrTest, DayChangeClearsCountersCountsTheHourAndClimbsTheDailyTypeToSeven)
{
    SetClock(1715774400ULL); // 2024-05-15 12:00 UTC
    AddType(1, 1);
    AddType(5, 1);
    AddType(6, 2);
    AddType(7, 0);
    AddType(21, 0);
    AddTask(40, 5, 3);
    CTaskData* pReward = AddTask(41, 5, 0);
    pReward->SetType(1);
    AddTask(42, 1, 12); // credited by the day change's hour count

    CTaskMgr tasks;
    tasks.SetTaskCountData(1, 4, -1);
    tasks.SetTaskCountData(5, 9, -1);
    tasks.SetTaskCountData(6, 2, -1);
    tasks.SetTaskCountData(7, 3, -1);
    tasks.SetTaskCompleteData(40, 1, 3); // a normal task claimed once today
    tasks.SetTaskCompleteData(41, 1, 0); // a reward taken stays taken
    tasks.ResetDayData();

    EXPECT_EQ(1, tasks.GetTaskCountData(1)); // cleared, then the hour counted
    EXPECT_EQ(1, Progress(tasks, 42));
    EXPECT_EQ(0, tasks.GetTaskCountData(5));
    EXPECT_EQ(1, tasks.GetTaskCountData(6));
    EXPECT_EQ(3, tasks.GetTaskCountData(7));
    EXPECT_FALSE(tasks.GetTaskIsCompleted(40));
    EXPECT_EQ(0, Progress(tasks, 40));
    EXPECT_TRUE(tasks.GetTaskIsCompleted(41));

    EXPECT_EQ(1, tasks.GetTaskCountData(21));
    for (int i = 0; i < 10; ++i)
        tasks.ResetDayData();
    EXPECT_EQ(7, tasks.GetTaskCountData(21));
}

TEST_F(TaskMgrTest, CompleteNumCreatesTheRecordUnclaimed)
{
    CTaskMgr tasks;
    tasks.AddTaskCompleteNum(50, 3);
    tasks.AddTaskCompleteNum(50, 2);
    ASSERT_NE(nullptr, tasks.GetTaskCompleteData(50));
    EXPECT_EQ(5, Progress(tasks, 50));
    EXPECT_FALSE(tasks.GetTaskIsCompleted(50));
}
TEST_F(TaskMgrTest, RewardStatusNeedsAShownCompleteTaskAndRefusesStaminaAtItsCeiling)
{
    SetClock(1715774400ULL); // a Wednesday, 12:00 UTC
    CPlayer::m_pInstance->GetDynamicData()->SetSlot(CDynamicData::SLOT_LEVEL, 10);
    AddType(2);
    for (int nId : {12, 500})
    {
        CTaskData* pTask = AddTask(nId, 2, 0);
        pTask->SetDate("1|2|3|4|5|6|7");
        pTask->SetAmount(1);
        pTask->SetVal(2);
    }
    AddTask(13, 2, 0)->SetDate("1|2"); // not shown on Wednesdays

    CTaskMgr tasks;
    tasks.SetTaskCountData(2, 1, -1);
    EXPECT_EQ(1, tasks.GetTaskRewardStatus(12)); // shown, not yet complete
    tasks.SetTaskCountData(2, 2, -1);
    EXPECT_EQ(0, tasks.GetTaskRewardStatus(12));
    EXPECT_EQ(1, tasks.GetTaskRewardStatus(13));
    // Without a configured ceiling the stamina counts as full: the stamina task is refused.
    EXPECT_EQ(1, tasks.GetTaskRewardStatus(500));
    tasks.SetTaskCompleteData(12, 1, 0); // claimed once, "amount" 1: hidden
    EXPECT_EQ(1, tasks.GetTaskRewardStatus(12));
}
} // namespace
