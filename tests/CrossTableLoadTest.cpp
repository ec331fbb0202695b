/*
 * Checks the links that loading makes between tables: activities and the stages they own, tasks
 * and their counters, leagues and their icons. The first two tests write a few rows of their own,
 * with ids that lead nowhere among them, and read the joined result after ReadAllTable. The last
 * two load the sample resource folder instead and walk whole tables, so a sample row that names a
 * missing row or file makes them fail. When walking by index they skip places that hold no row.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "support/TableRegistryTest.h"
#include "tables/ActivityData.h"
#include "tables/CardParam.h"
#include "tables/EffectCombin.h"
#include "tables/FubenBase.h"
#include "tables/Question.h"
#include "tables/SignInRewardData.h"
#include "tables/SkillParam.h"
#include "tables/TableArenaData.h"
#include "tables/TableDataMgr.h"
#include "tables/TaskCountTypeData.h"

namespace
{

// Adds nothing to its base; it gives these tests their own suite name.
class CrossTableLoadTest : public testsupport::TableRegistryTest
{
};

} // namespace

TEST_F(CrossTableLoadTest, ActivitiesOwnTheirStages)
{
    WriteData("scenedate", {{"sceneid", "name"}, {"101", "a"}, {"102", "b"}, {"103", "c"}, {"104", "d"}});
    // Map 1 lists all four stages, so each has owner 1 until an activity claims it.
    WriteData("scenemap", {{"id", "dif", "sceneid"}, {"1", "0", "101|102|103|104"}});
    // Images pair with stages by position: 101 takes a.png, 102 takes b.png, and 103 is left
    // without one. Stage 103 is listed by both activities, to show which of them ends up as its
    // owner.
    WriteData("activityinfor",
              {{"id", "fubenid", "image2"}, {"5", "101|102|103|999", "a.png|b.png"}, {"6", "103", ""}});
    CTableDataMgr& tables = Tables();
    tables.ReadAllTable();

    const CActivityData* pActivity = tables.GetData<CActivityData>(TABLE_ACTIVITY, 5);
    ASSERT_NE(pActivity, nullptr);
    EXPECT_EQ(pActivity->GetFubenIds(), (std::set<int>{101, 102, 103})); // 999 has no stage
    EXPECT_EQ(pActivity->GetFubenImage(102), "b.png");
    EXPECT_EQ(pActivity->GetFubenImage(103), "");
    EXPECT_EQ(tables.GetData<CFubenBase>(TABLE_FUBEN_BASE, 101)->GetOwnerId(), 5);
    EXPECT_EQ(tables.GetData<CFubenBase>(TABLE_FUBEN_BASE, 103)->GetOwnerId(), 6); // the later row
    EXPECT_EQ(tables.GetData<CFubenBase>(TABLE_FUBEN_BASE, 104)->GetOwnerId(), 1); // still its map's
}

TEST_F(CrossTableLoadTest, TasksJoinTheirCountersAndLeaguesTakeTheirIcons)
{
    WriteData("taskcount", {{"ID", "cleartype"}, {"1", "1"}, {"2", "0"}});
    // Tasks 10 and 11 name counter 1. Task 12 names counter 7, which is not in the table; the task
    // must still load.
    WriteData("task", {{"ID", "countid"}, {"10", "1"}, {"11", "1"}, {"12", "7"}});
    // League icons lie at the configuration id 203 plus the league level: level 1 reads row 204
    // and level 6 reads row 209. Level 2 would need row 205, which is left out.
    WriteData("Config", {{"ID", "Text"}, {"204", "league_1.png"}, {"209", "league_6.png"}});
    // The levels differ from the row ids on purpose of the lookup: asking for type 2 must find row
    // 3, "Silver", and not row 2, which is level 6.
    WriteData("arena", {{"arenaid", "arenalevel", "name"},
                        {"1", "1", "Bronze"},
                        {"2", "6", "Master"},
                        {"3", "2", "Silver"}});
    CTableDataMgr& tables = Tables();
    tables.ReadAllTable();

    EXPECT_EQ(tables.GetData<CTaskCountTypeData>(TABLE_TASK_COUNT_TYPE, 1)->GetTasks(),
              (std::set<int>{10, 11}));
    EXPECT_TRUE(tables.GetData<CTaskCountTypeData>(TABLE_TASK_COUNT_TYPE, 2)->GetTasks().empty());
    EXPECT_NE(tables.FindData(TABLE_TASK, 12), nullptr); // a counter that does not exist

    const CTableArenaData* pArena = tables.FindTable<CTableArenaData>(TABLE_ARENA);
    ASSERT_NE(pArena, nullptr);
    EXPECT_EQ(pArena->GetArenaLeagueTypeIconByType(1), "league_1.png");
    EXPECT_EQ(pArena->GetArenaLeagueTypeIconByType(6), "league_6.png");
    EXPECT_EQ(pArena->GetArenaLeagueTypeIconByType(2), ""); // no configuration row
    EXPECT_EQ(pArena->GetArenaLeagueTypeNameByType(2), "Silver");
}

TEST_F(CrossTableLoadTest, TheWholeSampleResourceFolderFillsEveryLoadedTable)
{
    UseResourceRoot(std::string(TEST_SOURCE_DIR) + "/res");
    // The record outlives a single test, so it is emptied here; the zero count after loading then
    // speaks for this load alone.
    engine::MessageBoxRecord::clear();
    CTableDataMgr& tables = Tables();
    tables.ReadFirstGameConfig();
    tables.ReadVersionConfig();
    tables.ReadAhead();
    // The first configuration is read a second time after ReadAhead, and the repeat must raise no
    // message box either.
    tables.ReadFirstGameConfig();
    tables.ReadTextConfig();
    tables.ReadAllTable();
    EXPECT_EQ(engine::MessageBoxRecord::getCount(), 0u);
    for (int nTable = 0; nTable < TABLE_COUNT; ++nTable)
    {
        ETable eTable = static_cast<ETable>(nTable);
        // These three ids have no table at all, so the pointer is null; every other id must have
        // at least one entry.
        if (eTable == TABLE_NONE_34 || eTable == TABLE_NONE_50 || eTable == TABLE_QUES_SMALL_TYPE)
            EXPECT_EQ(tables.GetTable(eTable), nullptr) << nTable;
        else
            EXPECT_GT(tables.GetDataCount(eTable), 0) << nTable;
    }

    for (int nMonth = 1; nMonth <= 12; ++nMonth)
        EXPECT_NE(tables.GetData<CSignInRewardData>(TABLE_SIGN_IN, nMonth), nullptr) << nMonth;
    // Every class has questions of every difficulty, and each question's options exist.
    std::set<std::pair<int, int>> setClassDiff;
    for (int i = 0; i < tables.GetDataCount(TABLE_QUESTION); ++i)
    {
        // The cast gives null for a place without a question, so gaps between ids are passed over.
        const CQuestion* pQuestion = dynamic_cast<CQuestion*>(tables.GetDataByIndex(TABLE_QUESTION, i));
        if (pQuestion == nullptr)
            continue;
        setClassDiff.insert({pQuestion->GetClass(), pQuestion->GetDifficulty()});
        // The question type decides which table holds its options, and the library id, not the
        // question's own id, is the key there.
        ETable eOptions =
            pQuestion->GetType() == QUESTION_TYPE_IMAGE ? TABLE_ANSWER_IMAGE : TABLE_ANSWER_TEXT;
        EXPECT_NE(tables.FindData(eOptions, pQuestion->GetLibId()), nullptr) << pQuestion->GetId();
    }
    // Classes 1 to 8 with difficulties 1 to 3 make 24 pairs, each of which needs at least one
    // question. The set keeps a pair once however many questions share it, hence the count of 1.
    for (int nClass = 1; nClass <= 8; ++nClass)
        for (int nDiff = 1; nDiff <= 3; ++nDiff)
            EXPECT_EQ(setClassDiff.count({nClass, nDiff}), 1u) << nClass << " " << nDiff;
    // The new-player exam draws from the difficulty-0 questions.
    EXPECT_EQ(setClassDiff.count({1, 0}), 1u);
    EXPECT_NE(tables.GetData<CFubenBase>(TABLE_FUBEN_BASE, 901), nullptr);
    // Stage 901 must be owned by 1 once every table has been joined.
    EXPECT_EQ(tables.GetData<CFubenBase>(TABLE_FUBEN_BASE, 901)->GetOwnerId(), 1);
}

TEST_F(CrossTableLoadTest, TheSampleFightEffectsNameFilesOfTheSampleFolder)
{
    UseResourceRoot(std::string(TEST_SOURCE_DIR) + "/res");
    CTableDataMgr& tables = Tables();
    tables.ReadAllTable();
    // What a fight preloads and plays must be there to load.
    for (int i = 0; i < tables.GetDataCount(TABLE_EFFECT_COMBIN); ++i)
    {
        const auto* pRow = dynamic_cast<const CEffectCombin*>(tables.GetDataByIndex(TABLE_EFFECT_COMBIN, i));
        if (pRow == nullptr) // rows stand at their ids' places
            continue;
        // An effect row can have several parts, each with its own file, so a failure prints the
        // row id and the part number.
        for (int k = 0; k < pRow->GetEffectCount(); ++k)
            EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(pRow->GetEffect(k)->strFile))
                << pRow->GetId() << " part " << k << " " << pRow->GetEffect(k)->strFile;
    }
    // The loop above passes over absent rows, so the rows that must exist are asked for by id.
    for (int nCombin : {103, 104, 105, 106, 123, 145, 146, 147})
        EXPECT_NE(tables.GetData<CEffectCombin>(TABLE_EFFECT_COMBIN, nCombin), nullptr) << nCombin;
    // Every skill a sample hero names exists.
    for (int i = 0; i < tables.GetDataCount(TABLE_CARD); ++i)
    {
        const auto* pCard = dynamic_cast<const CCardParam*>(tables.GetDataByIndex(TABLE_CARD, i));
        // Cards of other kinds are left out, as only the skills of heroes are checked here.
        if (pCard == nullptr || pCard->GetCardKind() != CCardParam::CARD_KIND_HERO)
            continue;
        for (int nSkill : {pCard->GetSkill1(), pCard->GetPerfectAnswer1(), pCard->GetPerfectAnswer()})
        {
            // A skill id of 0 means the hero has none in that place, so there is no row to look
            // for.
            if (nSkill == 0)
                continue;
            EXPECT_NE(tables.GetData<CSkillParam>(TABLE_SKILL, nSkill), nullptr)
                << pCard->GetId() << " " << nSkill;
        }
    }
}
