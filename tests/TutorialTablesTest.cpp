/*
 * Feeds small hand-written tables to the tutorial's table readers and checks the records that come
 * out. ReadTabRows takes the column names as its first row and the data after it; the tests then
 * look records up by id and compare their fields. The rows concentrate on odd input: ids of 0 or
 * below, counts that do not match the columns, and empty or badly formed cells.
 */
#include <gtest/gtest.h>

#include "support/TabFixture.h"
#include "tables/NewbieContion.h"
#include "tables/NewbieInfo.h"
#include "tables/Plot.h"
#include "tables/TableNewbie.h"
#include "tables/TableNewbieContion.h"
#include "tables/TablePlot.h"

TEST(TutorialTables, ConditionsFollowCountWithinTheFilesColumns)
{
    // The file has three Type columns and two Param columns.
    auto pTable = testsupport::ReadTabRows<CTableNewbieContion>({
        {"Id", "Count", "Type1", "Param1", "Type2", "Param2", "Type3"},
        {"1", "2", "1", "10", "5", "30004", "3"},
        {"2", "3", "3", "12", "4", "12", "6"},
        {"3", "2000000000", "1", "5", "2", "101", "7"},
        {"4", "0", "1", "5", "", "", ""},
        {"5", "-3", "1", "5", "", "", ""},
        {"0", "1", "1", "1", "", "", ""},
    });
    // A row with id 0 is dropped, not stored under 0.
    EXPECT_EQ(pTable->FindData(0), nullptr);
    struct Case
    {
        int nId;
        int nCount;
        int nLastType;
        const char* szLastParam;
    };
    const Case cases[] = {
        {1, 2, CONTION_SERVER_REPLY, "30004"}, // Type3 is not read
        {2, 3, CONTION_USER_COMPLETE, ""},     // a pair without its Param column
        {3, 3, CONTION_UI_DATA, ""},           // Count beyond the columns stops at them
        {4, 0, 0, ""},
        {5, 0, 0, ""},
    };
    for (const Case& c : cases)
    {
        auto* pInfo = dynamic_cast<CNewbieContion*>(pTable->FindData(c.nId));
        ASSERT_NE(pInfo, nullptr) << c.nId;
        EXPECT_EQ(pInfo->GetContionCount(), c.nCount) << c.nId;
        // For a count of 0 this asks for index -1, so the getters have to answer 0 and an empty
        // text below the range as well as above it, as with index 5 further down.
        EXPECT_EQ(pInfo->GetContionType(c.nCount - 1), c.nLastType) << c.nId;
        EXPECT_EQ(pInfo->GetContionParam(c.nCount - 1), c.szLastParam) << c.nId;
        EXPECT_EQ(pInfo->GetContionType(5), 0);
        EXPECT_EQ(pInfo->GetContionParam(5), "");
    }
    auto* pFirst = dynamic_cast<CNewbieContion*>(pTable->FindData(1));
    EXPECT_EQ(pFirst->GetContionType(0), CONTION_PLAYER_LEVEL);
    EXPECT_EQ(pFirst->GetContionParam(0), "10");
}

TEST(TutorialTables, StepsAndStoryLines)
{
    auto pSteps = testsupport::ReadTabRows<CTableNewbie>({
        {"Id", "Type", "CompleteEvent", "Delay", "Group", "Priority", "Param"},
        {"1", "1", "7", "0.5", "2", "3", "101"},
        {"2", "0", "0", "0", "2", "4", ""},
        {"-1", "0", "1", "0", "0", "0", ""},
    });
    EXPECT_EQ(pSteps->FindData(-1), nullptr);
    auto* pStory = dynamic_cast<CNewbieInfo*>(pSteps->FindData(1));
    ASSERT_NE(pStory, nullptr);
    EXPECT_EQ(pStory->GetNewbieType(), NEWBIE_TYPE_STORY);
    // The cell holds 7 but 1 is expected: a number other than 0 is stored as 1.
    EXPECT_EQ(pStory->GetCompleteEvent(), 1);
    EXPECT_EQ(pStory->GetParam(), "101");
    // The file has no column for this field, so it stays 0.
    EXPECT_EQ(pStory->GetGroupEnd(), 0);
    EXPECT_EQ(dynamic_cast<CNewbieInfo*>(pSteps->FindData(2))->GetCompleteEvent(), 0);
    // A record that was not read from a file holds -1, which keeps it apart from a stored 0 or 1.
    EXPECT_EQ(CNewbieInfo().GetCompleteEvent(), -1);

    auto pPlots = testsupport::ReadTabRows<CTablePlot>({
        {"Id", "PanelType", "Pos", "Visible", "Content"},
        {"1", "2", "120.5", "1", "Hello"},
        {"2", "1", "120.5|300", "0", "Again"},
        {"3", "1", "1|2|3", "", ""},
        {"0", "1", "1|2", "1", "Skipped"},
    });
    EXPECT_EQ(pPlots->FindData(0), nullptr);
    struct Case
    {
        int nId;
        engine::Vec2 pt;
        bool bVisible;
    };
    // A position with a single number gives 0,0, and a third number is ignored. The Visible cell
    // works the other way round from its name: "1" gives false, while "0" and an empty cell give
    // true.
    for (const Case& c : {Case{1, {0, 0}, false}, Case{2, {120.5f, 300}, true}, Case{3, {1, 2}, true}})
    {
        auto* pPlot = dynamic_cast<CPlot*>(pPlots->FindData(c.nId));
        ASSERT_NE(pPlot, nullptr) << c.nId;
        EXPECT_EQ(pPlot->GetPos(), c.pt) << c.nId;
        EXPECT_EQ(pPlot->IsVisible(), c.bVisible) << c.nId;
    }
}
