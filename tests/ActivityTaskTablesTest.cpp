/*
 * Feeds small in-memory tables through the table readers and checks which rows and list elements
 * survive the parsing. The first row given to ReadTabRows names the columns; records are then
 * fetched by id and cast to their own type. The rows mix valid values with zeros, negatives, gaps
 * and surplus elements, so the expected values spell out the limits of each list.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/TabFixture.h"
#include "tables/ActivityData.h"
#include "tables/ArenaData.h"
#include "tables/FinalData.h"
#include "tables/TableActivity.h"
#include "tables/TableArenaData.h"
#include "tables/TableFinalData.h"
#include "tables/TableFuncOpen.h"
#include "tables/TableTask.h"
#include "tables/TableTaskCountType.h"
#include "tables/TableTaskExp.h"
#include "tables/TaskCountTypeData.h"
#include "tables/TaskData.h"

TEST(ActivityTaskTables, ActivityDaysHoursAndPictures)
{
    auto pTable = testsupport::ReadTabRows<CTableActivity>({
        {"id", "name", "fubenid", "date", "time", "image2", "lasting"},
        {"1", "Rush", "101|-4|103|104", "0|1|7|9", "8|12|24|-1|0", "a.png|b.png|c.png", "90"},
        {"0", "Skipped", "101", "1", "1", "", ""},
    });
    EXPECT_EQ(pTable->FindData(0), nullptr);
    auto* pRush = dynamic_cast<CActivityData*>(pTable->FindData(1));
    ASSERT_NE(pRush, nullptr);
    // Weekday 0 is dropped from 0|1|7|9 while 9 stays, so no upper limit of seven applies.
    EXPECT_EQ(pRush->GetWeekdays(), (std::set<int>{1, 7, 9}));
    // Of 8|12|24|-1|0 the hours from 0 to 23 are kept; hour 0 counts as a real hour.
    EXPECT_EQ(pRush->GetHours(), (std::set<int>{0, 8, 12}));
    // Pictures pair with the stage list by position; the negative stage is skipped.
    EXPECT_EQ(pRush->GetFubenImage(101), "a.png");
    EXPECT_EQ(pRush->GetFubenImage(103), "c.png");
    EXPECT_EQ(pRush->GetFubenImage(104), "");
    // Stage 104 has no fourth picture and so no entry, and asking for it above added none.
    EXPECT_EQ(pRush->GetFubenImages().size(), 2u);
    EXPECT_FLOAT_EQ(pRush->GetLasting(), 90.0f);
}

TEST(ActivityTaskTables, ArenaRobotsAndLeagueTypes)
{
    auto pTable = testsupport::ReadTabRows<CTableArenaData>({
        {"arenaid", "robot", "name", "arenalevel", "upperlimit"},
        {"1", "1|2|3|4|5|6|7|8|9|10|11", "Bronze I", "1", "500"},
        {"2", "7||9", "Bronze II", "1", "1000"},
        {"3", "", "Outside", "7", "0"},
        {"4", "", "Silver", "2", "0"},
        {"0", "", "Skipped", "1", "0"},
    });
    EXPECT_EQ(pTable->FindData(0), nullptr);
    auto* pFirst = dynamic_cast<CArenaData*>(pTable->FindData(1));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->GetRobotID(8), 9);
    // Eleven robots are listed, but only positions 0 to 8 answer; outside them the result is -1.
    EXPECT_EQ(pFirst->GetRobotID(9), -1);
    EXPECT_EQ(pFirst->GetRobotID(-1), -1);
    auto* pSecond = dynamic_cast<CArenaData*>(pTable->FindData(2));
    EXPECT_EQ(pSecond->GetRobotID(1), -1); // an empty element
    // Position 3 is within those nine but past the three elements of 7||9, and reads 0 instead of
    // -1.
    EXPECT_EQ(pSecond->GetRobotID(3), 0);
    ASSERT_NE(pTable->FindData(3), nullptr); // league type 7 is loaded but joins no league

    ASSERT_NE(pTable->GetArenaLeagueTypeDataByType(1), nullptr);
    EXPECT_EQ(*pTable->GetArenaLeagueTypeDataByType(1), (std::vector<int>{1, 2}));
    // Both rows of type 1 carry a name; the later row's name stands.
    EXPECT_EQ(pTable->GetArenaLeagueTypeNameByType(1), "Bronze II");
    EXPECT_EQ(*pTable->GetArenaLeagueTypeDataByType(2), (std::vector<int>{4}));
    // Type 6 has no row and still gives a list, an empty one, whereas types 0 and 7 below give
    // null.
    EXPECT_TRUE(pTable->GetArenaLeagueTypeDataByType(6)->empty());
    for (int nType : {0, 7})
    {
        EXPECT_EQ(pTable->GetArenaLeagueTypeDataByType(nType), nullptr);
        EXPECT_EQ(pTable->GetArenaLeagueTypeNameByType(nType), "");
        EXPECT_EQ(pTable->GetArenaLeagueTypeIconByType(nType), "");
    }
}

TEST(ActivityTaskTables, TournamentBossesByWeekday)
{
    auto pTable = testsupport::ReadTabRows<CTableFinalData>({
        {"finalid", "minlv", "maxlv", "senceid", "boss"},
        {"1", "1", "29", "601", "5|0|7"},
        {"2", "30", "59", "601", "1|2|3|4|5|6|7|8"},
        {"0", "1", "1", "1", "1"},
    });
    EXPECT_EQ(pTable->FindData(0), nullptr);
    auto* pFirst = dynamic_cast<CFinalData*>(pTable->FindData(1));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->GetBoss(0), 5);
    EXPECT_EQ(pFirst->GetBoss(1), 0);
    EXPECT_EQ(pFirst->GetBoss(2), 7);
    // A position past the list reads 0, the same as the 0 written at position 1.
    EXPECT_EQ(pFirst->GetBoss(3), 0);
    auto* pSecond = dynamic_cast<CFinalData*>(pTable->FindData(2));
    EXPECT_EQ(pSecond->GetBoss(6), 7);
    // Positions 0 to 6 answer; the eighth boss of the row is left out.
    EXPECT_EQ(pSecond->GetBoss(7), 0);
}

TEST(ActivityTaskTables, TasksCountersAndLevels)
{
    auto pCounters = testsupport::ReadTabRows<CTableTaskCountType>({
        {"ID", "cleartype", "relative"},
        {"1", "", "3|-1|0"},
        {"0", "1", ""},
    });
    EXPECT_EQ(pCounters->FindData(0), nullptr);
    auto* pCounter = dynamic_cast<CTaskCountTypeData*>(pCounters->FindData(1));
    ASSERT_NE(pCounter, nullptr);
    // 0 is a valid element here and only the negative is dropped, unlike in the task's time list
    // below.
    EXPECT_EQ(pCounter->GetRelative(), (std::set<int>{0, 3}));

    auto pTasks = testsupport::ReadTabRows<CTableTask>({
        {"ID", "time", "countid", "award"},
        {"7", "0|6|7|6", "1", "1|0|500&4|3001|2|2|0|9&4|3001"},
        {"0", "1", "1", ""},
    });
    EXPECT_EQ(pTasks->FindData(0), nullptr);
    auto* pTask = dynamic_cast<CTaskData*>(pTasks->FindData(7));
    ASSERT_NE(pTask, nullptr);
    EXPECT_EQ(pTask->GetType(), 0); // read from the (missing) column
    EXPECT_EQ(pTask->GetDate(), (std::set<int>{6, 7}));
    // The award splits at & into three groups. The last, 4|3001, lacks a count and is dropped;
    // 4|3001|2|2|0|9 gives one reward from its first three fields.
    ASSERT_EQ(pTask->GetTaskReward().size(), 2u);
    EXPECT_EQ(pTask->GetTaskReward()[1].nKind, 4);
    EXPECT_EQ(pTask->GetTaskReward()[1].nId, 3001);
    EXPECT_EQ(pTask->GetTaskReward()[1].nCount, 2);
    // A record that no row has filled holds -1, while the loaded one above reads 0.
    EXPECT_EQ(CTaskData().GetType(), -1);
    EXPECT_EQ(CTaskData().GetFinishDelete(), -1);

    auto pExp = testsupport::ReadTabRows<CTableTaskExp>({{"level", "exp"}, {"0", "20"}, {"-1", "1"}});
    // Level 0 is a real row in this table; only the negative level is skipped.
    EXPECT_NE(pExp->FindData(0), nullptr);
    EXPECT_EQ(pExp->GetInfoCount(), 1);
    auto pOpen = testsupport::ReadTabRows<CTableFuncOpen>(
        {{"id", "function", "lv"}, {"0", "x", "1"}, {"5", "Arena", "15"}});
    EXPECT_EQ(pOpen->FindData(0), nullptr);
    EXPECT_NE(pOpen->FindData(5), nullptr);
}
