/*
 * Drives the task screen with made-up task records and checks which rows it lists, in what order,
 * what each row shows and what a tap queues for sending. SetUp prepares the layouts, the player,
 * the texts and the clock; each test then adds its tasks, sets their progress in the task manager
 * and opens the list through ShowTasks. Rows are read back by widget tag. After a test changes
 * progress or the clock by hand it calls ShowTasks again before reading; the pushed-progress test
 * leaves that call out on purpose, because there the message handler must redraw the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DungeonScreenFixture.h"
#include "support/TableRecords.h"
#include "support/UtcZone.h"

#include "engine/ListView.h"

#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/dungeon/TaskBaseUI.h"
#include "UI/dungeon/TaskUI.h"
#include "core/TimeMgr.h"
#include "dungeon/FubenMgr.h"
#include "dungeon/TaskMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "tables/ArenaData.h"
#include "tables/ConfigInfo.h"
#include "tables/FubenBase.h"
#include "tables/TaskCountTypeData.h"
#include "tables/TaskData.h"
#include "tables/TextConfig.h"

// The task screen and its rows on the shipped layouts, on a clock set to Wednesday 15 May
// 2024 (UTC).

namespace
{
using testsupport::AddTableRecord;

// Midnight, so SetClock can add the hour and minute as plain seconds.
const unsigned long long WEDNESDAY = 1715731200ULL;

class TaskScreensTest : public DungeonScreenFixture
{
protected:
    // The base SetUp has to run first: SetClock at the end goes through
    // CGameLogicMgr::m_pInstance, which nothing in this class creates.
    void SetUp() override
    {
        DungeonScreenFixture::SetUp();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        UseLayout(EUIType_TaskUI, "TaskUI");
        UseLayout(EUIType_TaskItem, "TaskItem");
        CPlayer::m_pInstance = new CPlayer();
        Numbers().SetSlot(CDynamicData::SLOT_LEVEL, 5);
        // Progress texts are built from this format, so progress 2 of 2 reads "2/2". Record 127
        // replaces it while a timed task cannot count yet.
        AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, 58)->SetText("%d/%d");
        AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, 127)->SetText("not now");
        AddTableRecord<CConfigInfo>(TABLE_CONFIG, 163)->SetInfo("100"); // the stamina ceiling
        // AddTask gives its tasks count type 5; the timed test switches its task to type 1.
        AddTableRecord<CTaskCountTypeData>(TABLE_TASK_COUNT_TYPE, 1);
        AddTableRecord<CTaskCountTypeData>(TABLE_TASK_COUNT_TYPE, 5);
        SetClock(11, 30);
    }
    void TearDown() override
    {
        // ReleaseTemplate is called on the class, not on a screen, so what it drops does not
        // belong to one test's panel and has to be released between tests.
        CTaskBaseUI::ReleaseTemplate();
        DungeonScreenFixture::TearDown();
    }

    // SetClock(11, 30) adds 11 * 3600 + 30 * 60 = 41400 seconds to midnight.
    static void SetClock(int nHour, int nMinute)
    {
        CTimeMgr* pClock = CGameLogicMgr::m_pInstance->GetTimeMgr();
        pClock->SetTimeOffset(WEDNESDAY + static_cast<unsigned long long>(nHour * 3600 + nMinute * 60));
        // A new offset shows in the clock's time only after an update; without this call the task
        // screen would still work with the old hour.
        pClock->UpdateTime();
    }
    // A normal task shown every day that counts on its own progress, hidden after one claim.
    static CTaskData* AddTask(int nId, int nKind = 0)
    {
        // Tests call this again for an id they have already added in order to change one field;
        // the setters then repeat the same values and the list still shows one row for that id.
        CTaskData* pTask = AddTableRecord<CTaskData>(TABLE_TASK, nId);
        pTask->SetType(nKind);
        pTask->SetDate("1|2|3|4|5|6|7");
        pTask->SetAmount(1);
        pTask->SetCountId(5);
        pTask->SetTarget(99);
        // The goal. A new task has no progress and is incomplete; progress 2 completes it.
        pTask->SetVal(2);
        pTask->SetName("task " + std::to_string(nId));
        return pTask;
    }
    static CTaskMgr& Tasks() { return *CPlayer::m_pInstance->GetTaskMgr(); }
    // The first call opens the panel. Once it is the current one, later calls refresh the open
    // list instead. The kind goes to the task manager first because ShowPanel takes no kind.
    CTaskUI* ShowTasks(int nKind)
    {
        Tasks().SetTaskType(nKind);
        if (m_pUI->GetCurPanel() == EUIType_TaskUI)
            m_pUI->FindUI<CTaskUI>(EUIType_TaskUI)->RefreshTaskList(nKind);
        else
            m_pUI->ShowPanel(EUIType_TaskUI);
        return m_pUI->FindUI<CTaskUI>(EUIType_TaskUI);
    }
    // The search starts at the row's own root, since the same tags repeat in each row. nRow must
    // name an existing row: the result of GetRow is used unchecked.
    static engine::Widget* RowCtrl(CTaskUI* pScreen, int nRow, int nTag)
    {
        return engine::Widget::seekWidgetByTag(pScreen->GetRow(nRow)->GetRootWidget(), nTag);
    }
    static std::vector<std::string> Names(CTaskUI* pScreen)
    {
        std::vector<std::string> vNames;
        const size_t nRows = pScreen->GetListView()->getItems().size();
        for (size_t i = 0; i < nRows; ++i)
            vNames.push_back(TextOf(RowCtrl(pScreen, static_cast<int>(i), CTaskBaseUI::TAG_NAME)));
        return vNames;
    }

    testsupport::CUtcZone m_zone;
};

// Twelve tasks less the waiting task 2 leave eleven for ten rows. The complete ones, 8 and 12,
// come first and the rest follow by id, so task 11 is the one cut off.
TEST_F(TaskScreensTest, CompleteTasksComeFirstAndTenRowsAtMost)
{
    for (int nId = 1; nId <= 12; ++nId)
        AddTask(nId);
    AddTask(2)->SetForegroundTask(50); // waits for a task not claimed yet
    AddTask(30, emTaskType_Reward);
    // Only task 1 names a screen to go to, which is why row 2 shows the go-to button and row 3,
    // task 3, does not.
    AddTask(1)->SetForwardUI(44);
    // The arguments are the task id, the claims already made and the progress. Task 12 gets 5,
    // above its goal of 2, to check that the row does not show "5/2".
    Tasks().SetTaskCompleteData(8, 0, 2);
    Tasks().SetTaskCompleteData(12, 0, 5);
    CTaskUI* pScreen = ShowTasks(emTaskType_Normal);
    ASSERT_NE(nullptr, pScreen);
    EXPECT_EQ((std::vector<std::string>{"task 8", "task 12", "task 1", "task 3", "task 4", "task 5", "task 6",
                                        "task 7", "task 9", "task 10"}),
              Names(pScreen));
    EXPECT_TRUE(pScreen->GetRootWidget()->getWidgetChildByTag(CTaskUI::TAG_NORMAL_MARK)->isVisible());
    EXPECT_FALSE(pScreen->GetRootWidget()->getWidgetChildByTag(CTaskUI::TAG_REWARD_MARK)->isVisible());

    // A complete task offers its claim; an incomplete one is dimmed, red, and offers its way.
    EXPECT_EQ("2/2", TextOf(RowCtrl(pScreen, 0, CTaskBaseUI::TAG_PROGRESS)));
    EXPECT_TRUE(RowCtrl(pScreen, 0, CTaskBaseUI::TAG_CLAIM)->isVisible());
    // The button carries the id of its row's task, so a tap can tell which reward is claimed.
    EXPECT_EQ(8, RowCtrl(pScreen, 0, CTaskBaseUI::TAG_CLAIM)->getIntUserData());
    EXPECT_EQ("2/2", TextOf(RowCtrl(pScreen, 1, CTaskBaseUI::TAG_PROGRESS))) << "shown up to the goal";
    EXPECT_FALSE(RowCtrl(pScreen, 2, CTaskBaseUI::TAG_CLAIM)->isVisible());
    EXPECT_FALSE(RowCtrl(pScreen, 2, CTaskBaseUI::TAG_FRAME)->isEnabled());
    EXPECT_EQ(engine::Color3B(255, 0, 0), RowCtrl(pScreen, 2, CTaskBaseUI::TAG_PROGRESS)->getColor());
    EXPECT_TRUE(RowCtrl(pScreen, 2, CTaskBaseUI::TAG_GO_TO)->isVisible());
    EXPECT_FALSE(RowCtrl(pScreen, 3, CTaskBaseUI::TAG_GO_TO)->isVisible());

    // The reward list shows the reward task only; a taken one disappears.
    pScreen = ShowTasks(emTaskType_Reward);
    EXPECT_EQ(std::vector<std::string>{"task 30"}, Names(pScreen));
    EXPECT_TRUE(pScreen->GetRootWidget()->getWidgetChildByTag(CTaskUI::TAG_REWARD_MARK)->isVisible());
    // One claim uses up the amount of 1 set by AddTask, so the task leaves the list.
    Tasks().SetTaskCompleteData(30, 1, 0);
    EXPECT_TRUE(Names(ShowTasks(emTaskType_Reward)).empty());
}

// The task is listed from 11 and can be credited at 12. At 11:30 it therefore has a row, but with
// "not now" in place of progress and no claim button.
TEST_F(TaskScreensTest, TimedTaskCountsAndCompletesOnlyInItsHours)
{
    CTaskData* pTask = AddTask(40);
    pTask->SetCountId(1);
    pTask->SetStartTime(11);
    pTask->SetTarget(12);
    pTask->SetOverTime(14);
    pTask->SetVal(1);
    // The hour tick below passes no task id, so the task has to be listed under its count type to
    // be credited.
    CTableDataMgr::m_pInstance->GetData<CTaskCountTypeData>(TABLE_TASK_COUNT_TYPE, 1)->AddTask(40);
    CTaskUI* pScreen = ShowTasks(emTaskType_Normal);
    ASSERT_EQ(1u, Names(pScreen).size());
    EXPECT_EQ("not now", TextOf(RowCtrl(pScreen, 0, CTaskBaseUI::TAG_PROGRESS)));
    EXPECT_FALSE(RowCtrl(pScreen, 0, CTaskBaseUI::TAG_CLAIM)->isVisible());

    // The hour tick of 12:00 credits it.
    SetClock(12, 0);
    Tasks().AddTaskCountData(1, 1, 12);
    pScreen = ShowTasks(emTaskType_Normal);
    EXPECT_EQ("1/1", TextOf(RowCtrl(pScreen, 0, CTaskBaseUI::TAG_PROGRESS)));
    EXPECT_TRUE(RowCtrl(pScreen, 0, CTaskBaseUI::TAG_CLAIM)->isVisible());
    // The end hour is exclusive: at exactly 14:00 the row is gone, although its reward was never
    // claimed.
    SetClock(14, 0);
    EXPECT_TRUE(Names(ShowTasks(emTaskType_Normal)).empty());
}

TEST_F(TaskScreensTest, ClaimSendsTheRequestOnlyWhenTheRewardMayBeTaken)
{
    // Both tasks get the same fields and differ only in the id and the name made from it. The
    // stamina check therefore depends on the id 500, and renumbering that task would change what
    // is tested.
    AddTask(400);
    AddTask(500);
    Tasks().SetTaskCompleteData(400, 0, 2);
    Tasks().SetTaskCompleteData(500, 0, 2);
    CTaskUI* pScreen = ShowTasks(emTaskType_Normal);
    ASSERT_EQ(2u, Names(pScreen).size());
    // Task 500 rewards stamina, which is full.
    Numbers().SetSlot(CDynamicData::SLOT_THEW, 100);
    Tap(RowCtrl(pScreen, 1, CTaskBaseUI::TAG_CLAIM));
    EXPECT_EQ(0u, Queued());
    Tap(RowCtrl(pScreen, 0, CTaskBaseUI::TAG_CLAIM));
    EXPECT_EQ(2u, Queued()); // the link message and 161
    // One point below the ceiling of 100 is enough for the claim to go out. Sending the first
    // claim did not remove its row, so row 1 is still task 500.
    Numbers().SetSlot(CDynamicData::SLOT_THEW, 99);
    Tap(RowCtrl(pScreen, 1, CTaskBaseUI::TAG_CLAIM));
    EXPECT_EQ(4u, Queued());
}

TEST_F(TaskScreensTest, GoToOpensTheScreenTheTaskNames)
{
    UseLayout(EUIType_FubenUI, "Panel");
    UseLayout(EUIType_FubenBaseListUI, "Panel");
    UseLayout(EUIType_ActivityUI, "Panel");
    CFubenBase* pStage = AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 51);
    pStage->SetOwnerId(6);
    CFubenMgr* pFuben = CPlayer::m_pInstance->GetFubenMgr();

    // Cleared first so that the 1 expected below can only come from ForwardUI.
    pFuben->m_bJumpToLatest = 0;
    CTaskBaseUI::ForwardUI(44, 2);
    EXPECT_EQ(EUIType_FubenUI, m_pUI->GetCurPanel());
    EXPECT_EQ(2, Numbers().GetSlot(CDynamicData::SLOT_FIGHT_KIND));
    EXPECT_EQ(1, pFuben->m_bJumpToLatest);

    // Here the second argument is the map itself and no stage is picked, hence the active id of
    // -1.
    CTaskBaseUI::ForwardUI(45, 5);
    EXPECT_EQ(EUIType_FubenBaseListUI, m_pUI->GetCurPanel());
    EXPECT_EQ(EUIType_TaskUI, pFuben->m_nBackUIType);
    EXPECT_EQ(5, Numbers().GetSlot(CDynamicData::SLOT_CUR_MAP));
    EXPECT_EQ(-1, m_pUI->FindUI<CFubenBaseListUI>(EUIType_FubenBaseListUI)->GetActiveFubenBaseID());

    // Leaves the stage list, so the next check proves that ForwardUI opened it again.
    m_pUI->ShowPanel(EUIType_FubenUI);
    // Here the second argument is a stage. The map comes from its record: stage 51 has owner 6, so
    // the current map becomes 6.
    CTaskBaseUI::ForwardUI(46, 51);
    EXPECT_EQ(EUIType_FubenBaseListUI, m_pUI->GetCurPanel());
    EXPECT_EQ(6, Numbers().GetSlot(CDynamicData::SLOT_CUR_MAP));
    EXPECT_EQ(51, m_pUI->FindUI<CFubenBaseListUI>(EUIType_FubenBaseListUI)->GetActiveFubenBaseID());

    // A stage the table lacks opens nothing; the arena ranking is asked for; others open.
    m_pUI->ShowPanel(EUIType_FubenUI);
    CTaskBaseUI::ForwardUI(46, 52);
    EXPECT_EQ(EUIType_FubenUI, m_pUI->GetCurPanel());
    AddTableRecord<CArenaData>(TABLE_ARENA, 0);
    CTaskBaseUI::ForwardUI(120, 0);
    EXPECT_EQ(2u, Queued());
    CTaskBaseUI::ForwardUI(EUIType_ActivityUI, 0);
    EXPECT_EQ(EUIType_ActivityUI, m_pUI->GetCurPanel());
    // An id that opens no panel leaves the current one in place.
    CTaskBaseUI::ForwardUI(999, 0);
    EXPECT_EQ(EUIType_ActivityUI, m_pUI->GetCurPanel());
}
} // namespace

#include "devserver/BodyBuilder.h"

#include "social/CommondHandle.h"

namespace
{
TEST_F(TaskScreensTest, PushedProgressRedrawsTheVisibleList)
{
    AddTask(1);
    AddTask(2);
    CTaskUI* pScreen = ShowTasks(emTaskType_Normal);
    ASSERT_EQ((std::vector<std::string>{"task 1", "task 2"}), Names(pScreen));
    // 30124 completes task 2: it moves first.
    std::vector<unsigned char> body = testsupport::Body().Ints({0, 1, 2, 0, 2});
    // The handler must refresh the open list itself: ShowTasks is not called between the push and
    // the next read.
    ASSERT_TRUE(CCommondHandle::UpdateTaskCountVal(30124, 0, 0, 0, body.data(),
                                                   static_cast<unsigned short>(body.size())));
    EXPECT_EQ((std::vector<std::string>{"task 2", "task 1"}), Names(pScreen));
    EXPECT_TRUE(Tasks().IsHaveCompleteTask());
}
} // namespace
