/*
 * Feeds a few rows written inline to the table readers and checks the records that come out.
 * ReadTabRows returns a table filled from a header row and data rows, FindData looks a record up
 * by id, and dynamic_cast turns it into the concrete parameter type before its getters are read.
 * The cases sit mainly at the edges of parsing: empty cells, refused ids, lists with too few or
 * too many elements, and indexes out of range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "support/TabFixture.h"
#include "tables/AttributeName.h"
#include "tables/EquipAdvance.h"
#include "tables/EquipNeed.h"
#include "tables/EquipParam.h"
#include "tables/ItemParam.h"
#include "tables/NameQuality.h"
#include "tables/TableAttributeName.h"
#include "tables/TableEquip.h"
#include "tables/TableEquipAdvance.h"
#include "tables/TableEquipNeed.h"
#include "tables/TableItem.h"
#include "tables/TableNameQuality.h"

using testsupport::TabRows;

TEST(ItemTables, ItemMaterialAndOrigins)
{
    auto pTable = testsupport::ReadTabRows<CTableItem>({
        {"id", "name", "type", "origin", "stuff", "needmoney", "origin_text", "namequality", "answer"},
        {"1001", "Shard", "2", "103|101|103", "301|4|9", "500", "Stage 3", "2", "0"},
        {"1002", "Scroll", "5", "", "301", "", "", "", "1"},
        {"0", "Zero", "1", "0", "", "", "", "", ""},
    });
    // Every row is accepted, id 0 included.
    ASSERT_NE(pTable->FindData(0), nullptr);

    auto* pShard = dynamic_cast<CItemParam*>(pTable->FindData(1001));
    ASSERT_NE(pShard, nullptr);
    // The origins are held as a set, so the second 103 in "103|101|103" disappears.
    EXPECT_EQ(pShard->GetItemSource(), (std::set<int>{101, 103}));
    // "301|4|9" reads as material 301 with count 4; the third element is ignored.
    EXPECT_EQ(pShard->GetStuff(), 301);
    EXPECT_EQ(pShard->GetStuffCount(), 4);
    EXPECT_EQ(pShard->GetComposeMoney(), 500);
    EXPECT_EQ(pShard->GetOriginText(), "Stage 3");
    EXPECT_EQ(pShard->GetNameQuality(), 2);

    // One material element is no material.
    auto* pScroll = dynamic_cast<CItemParam*>(pTable->FindData(1002));
    ASSERT_NE(pScroll, nullptr);
    EXPECT_EQ(pScroll->GetStuff(), 0);
    EXPECT_EQ(pScroll->GetStuffCount(), 0);
    EXPECT_TRUE(pScroll->GetItemSource().empty());
    EXPECT_EQ(pScroll->GetAnswerToolKind(), 1);
    // A record that no row has filled holds one space as its origin text, not an empty string.
    EXPECT_EQ(CItemParam().GetOriginText(), " ");
}

TEST(ItemTables, EquipmentPropertiesAndMaterialLists)
{
    auto pTable = testsupport::ReadTabRows<CTableEquip>({
        {"id", "parts", "data1", "data3", "data9", "data15", "data16", "stuff", "stuff2", "needmoney2",
         "parttype"},
        {"2001", "3", "100", "8.5", "2", "14", "17", "5||6&7", "101|2&102|3|4&103", "900", "1"},
        {"0", "1", "1", "", "", "", "", "", "", "", ""},
        {"-4", "1", "1", "", "", "", "", "", "", "", ""},
    });
    // Unlike the item table, this one refuses id 0.
    EXPECT_EQ(pTable->FindData(0), nullptr);
    auto* pEquip = dynamic_cast<CEquipParam*>(pTable->FindData(2001));
    ASSERT_NE(pEquip, nullptr);
    // Column numbers are not property indexes: data1 feeds 0, data3 feeds 8, data9 feeds 2, data15
    // feeds 14 and data16 feeds 17.
    EXPECT_FLOAT_EQ(pEquip->GetEquipPropValue(0), 100.0f);
    EXPECT_FLOAT_EQ(pEquip->GetEquipPropValue(8), 8.5f);
    EXPECT_FLOAT_EQ(pEquip->GetEquipPropValue(2), 2.0f);
    EXPECT_FLOAT_EQ(pEquip->GetEquipPropValue(14), 14.0f);
    EXPECT_FLOAT_EQ(pEquip->GetEquipPropValue(17), 17.0f);
    // The row feeds neither 15 nor 18, so both read 0; the setter refuses a negative index.
    EXPECT_FLOAT_EQ(pEquip->GetEquipPropValue(15), 0.0f);
    EXPECT_FLOAT_EQ(pEquip->GetEquipPropValue(18), 0.0f);
    EXPECT_FALSE(pEquip->SetEquipPropValue(-1, 1.0f));
    // The flat advance list keeps an empty element as -1.
    EXPECT_EQ(pEquip->GetAdvanceStuff(), (std::vector<int>{5, -1, 6, 7}));
    // Only the composition part of exactly two elements counts.
    EXPECT_EQ(pEquip->GetStuffSize(), 1);
    // In "101|2&102|3|4&103" the second part has three elements and the third has one, so just 101
    // with count 2 survives. An index outside the stored list reads 0.
    EXPECT_EQ(pEquip->GetStuff(0), 101);
    EXPECT_EQ(pEquip->GetStuffCount(0), 2);
    EXPECT_EQ(pEquip->GetStuff(1), 0);
    EXPECT_EQ(pEquip->GetStuffCount(-1), 0);
    EXPECT_EQ(pEquip->GetComposeMoney(), 900);
    EXPECT_EQ(CEquipParam().GetPart(), -1);
    EXPECT_EQ(CEquipParam().GetSourceId(), -1);
}

TEST(ItemTables, GrowthBandsByLevel)
{
    auto pTable = testsupport::ReadTabRows<TableEquipAdvance>({
        {"id", "data1", "data9", "data16", "data2"},
        {"1", "5|0|6", "2.7", "1|2|3|4|5|6|7|8|9|10|11|12", "3e30"},
        {"0", "1", "", "", ""},
    });
    EXPECT_EQ(pTable->FindData(0), nullptr);
    auto* pGrowth = dynamic_cast<CEquipAdvance*>(pTable->FindData(1));
    ASSERT_NE(pGrowth, nullptr);

    struct Case
    {
        int nProp;
        int nLevel;
        float fAdd;
    };
    // A value covers ten levels, band (level - 1) / 10, counted after zeros are dropped: "5|0|6"
    // keeps 5 and 6, so level 10 gives 5, level 11 gives 6 and level 21 finds no value.
    const Case cases[] = {
        {0, 0, 0.0f},    {0, 1, 5.0f},          {0, 10, 5.0f}, {0, 11, 6.0f},
        {0, 21, 0.0f},   {0, 101, 0.0f},        {2, 5, 2.0f}, // data9 feeds property 2; 2.7 adds 2
        {17, 91, 10.0f}, {17, 100, 10.0f},                    // the eleventh and twelfth values are dropped
        {1, 50, 0.0f},   {1, 1, 2147483647.0f},               // a band beyond the int range is clamped
        {18, 1, 0.0f},   {-1, 1, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(pGrowth->GetPropParamAddValue(c.nProp, c.nLevel), c.fAdd)
            << c.nProp << " @" << c.nLevel;

    // Summed over levels 1 to L; the walk ends at level 100.
    EXPECT_FLOAT_EQ(pGrowth->GetPropAddValueToLevel(0, 15), 10 * 5.0f + 5 * 6.0f);
    // Ten bands of ten levels: 10 * 55 = 550.
    EXPECT_FLOAT_EQ(pGrowth->GetPropAddValueToLevel(17, 100),
                    10.0f * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10));
    // INT_MAX gives the same sum because the walk stops at 100, and a level below 1 sums nothing.
    EXPECT_FLOAT_EQ(pGrowth->GetPropAddValueToLevel(17, INT_MAX), pGrowth->GetPropAddValueToLevel(17, 100));
    EXPECT_FLOAT_EQ(pGrowth->GetPropAddValueToLevel(0, -3), 0.0f);
}

TEST(ItemTables, StrengtheningPriceAttributeNamesAndNameColours)
{
    auto pNeed = testsupport::ReadTabRows<TableEquipNeed>({
        {"lv", "needmoney"},
        {"0", "10"},
        {"1", "100"},
        {"2", "250"},
    });
    EXPECT_EQ(pNeed->FindData(0), nullptr);
    auto* pLevel2 = dynamic_cast<CEquipNeed*>(pNeed->FindData(2));
    ASSERT_NE(pLevel2, nullptr);
    EXPECT_EQ(pLevel2->GetLevelUpNeedMoney(), 250);

    auto pNames = testsupport::ReadTabRows<CTableAttributeName>({
        {"id", "name", "Rcolor1", "Gcolor1", "Bcolor1", "textsize"},
        {"0", "Health", "255", "16", "1", "22"},
        {"-1", "Skipped", "1", "1", "1", "1"},
    });
    // Id 0 is a valid attribute here, while the row with id -1 is refused: asking for its size
    // gives the default 20, not the row's 1.
    EXPECT_EQ(pNames->GetAttributeName(0), "Health");
    // Red sits in the low byte: 255 + (16 << 8) + (1 << 16) = 0x0110FF.
    EXPECT_EQ(pNames->GetAttributeColor(0), 0x0110FF);
    EXPECT_EQ(pNames->GetAttributeFontSize(0), 22);
    EXPECT_EQ(pNames->GetAttributeName(1), "");
    EXPECT_EQ(pNames->GetAttributeColor(1), CTableAttributeName::WHITE);
    EXPECT_EQ(pNames->GetAttributeFontSize(-1), 20);

    auto pQuality = testsupport::ReadTabRows<CTableNameQuality>({
        {"ID", "R", "G", "B"},
        {"0", "9", "9", "9"},
        {"3", "10", "20", "30"},
    });
    EXPECT_EQ(pQuality->FindData(0), nullptr);
    EXPECT_EQ(pQuality->GetNameColor(3), 10 | (20 << 8) | (30 << 16));
    EXPECT_EQ(pQuality->GetNameColor(4), CTableNameQuality::WHITE);
}
