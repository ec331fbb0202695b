/*
 * Feeds small tables, written out as rows of strings, to the table readers and checks the records
 * that come back. The first row given to ReadTabRows names the columns; records are then looked up
 * by id with FindData and cast to their concrete type. Ordinary rows are mixed with odd ones, so
 * the expectations show which rows a reader drops and what a getter returns on a miss.
 */
#include <gtest/gtest.h>

#include <climits>

#include "support/TabFixture.h"
#include "tables/BuyPackageParam.h"
#include "tables/GoldConsumeParam.h"
#include "tables/PlayerLevelParam.h"
#include "tables/RechargeInfo.h"
#include "tables/TableBuyThew.h"
#include "tables/TableGoldConsume.h"
#include "tables/TablePackageData.h"
#include "tables/TablePlayerData.h"
#include "tables/TableRecharge.h"
#include "tables/ThewBuyParam.h"

// The row with id 0 is dropped, which leaves a count of 2. Ids need not be dense: 250000 is kept
// and found like level 1.
TEST(PlayerLevelTables, LevelsFromOne)
{
    auto pTable = testsupport::ReadTabRows<CTablePlayerData>({
        {"level", "exp", "maxtili", "friend", "buymoney_number"},
        {"0", "1", "1", "1", "1"},
        {"1", "100", "60", "20", "1000"},
        {"250000", "9", "9", "9", "9"},
    });
    EXPECT_EQ(pTable->FindData(0), nullptr);
    EXPECT_EQ(pTable->GetInfoCount(), 2);
    auto* pLevel = dynamic_cast<PlayerLevelParam*>(pTable->FindData(1));
    ASSERT_NE(pLevel, nullptr);
    EXPECT_EQ(pLevel->GetMaxThew(), 60);
    EXPECT_EQ(pLevel->GetBuyMoney(), 1000);
    EXPECT_NE(pTable->FindData(250000), nullptr);
}

TEST(PlayerLevelTables, VipLevelCostsTextsAndCritPairs)
{
    auto pTable = testsupport::ReadTabRows<CTableBuyThew>({
        {"vip", "number", "cost", "vipinfor", "buymoney_crit", "scenereset"},
        {"0", "2", "10|20|40", "501|502", "2|30&3&5|50|7", "1"},
        {"1", "3", "", "", "", ""},
    });
    auto* pVip = dynamic_cast<CThewBuyParam*>(pTable->FindData(0));
    ASSERT_NE(pVip, nullptr);
    struct Case
    {
        int n;
        bool bFound;
        int nRune;
    };
    // Purchases are counted from 1: n = 1 gives 10 and n = 3 gives 40. For 0 and 4 the call
    // returns false and leaves the caller's variable alone, which the preset -7 shows.
    for (const Case& c : {Case{0, false, -7}, Case{1, true, 10}, Case{3, true, 40}, Case{4, false, -7}})
    {
        int nRune = -7;
        EXPECT_EQ(pVip->GetCostRune(c.n, nRune), c.bFound) << c.n;
        EXPECT_EQ(nRune, c.nRune) << c.n;
    }
    EXPECT_EQ(pVip->GetWordDesCount(), 2);
    EXPECT_EQ(pVip->GetWordDes(1), 502);
    // An index past the end yields 0.
    EXPECT_EQ(pVip->GetWordDes(2), 0);
    // Only the parts of exactly two elements are pairs.
    EXPECT_EQ(pVip->GetTouchGoldSize(), 1);
    // The cell splits at & into 2|30, 3 and 5|50|7, so 2 with 30 is the pair that remains.
    EXPECT_EQ(pVip->GetTouchGold(0), 2);
    EXPECT_EQ(pVip->GetTouchGoldCount(0), 30);
    EXPECT_EQ(pVip->GetTouchGold(1), 0);

    auto* pVip1 = dynamic_cast<CThewBuyParam*>(pTable->FindData(1));
    ASSERT_NE(pVip1, nullptr);
    int nRune = 0;
    EXPECT_FALSE(pVip1->GetCostRune(1, nRune));
}

TEST(PlayerLevelTables, RechargePacksByProductId)
{
    auto pTable = testsupport::ReadTabRows<CTableRecharge>({
        {"packsid", "packsname", "cost", "recommend", "Visible", "ProductID"},
        {"0", "Monthly", "30", "1", "1", "rune.month"},
        {"1", "Small", "6", "0", "1", "rune.small"},
        {"2", "Small again", "6", "0", "0", "rune.small"},
        {"3", "No id", "6", "0", "0", ""},
        {"4", "No id again", "6", "0", "0", ""},
        {"-1", "Skipped", "1", "0", "0", "rune.none"},
    });
    ASSERT_NE(pTable->FindData(0), nullptr);
    EXPECT_TRUE(dynamic_cast<CRechargeInfo*>(pTable->FindData(0))->IsRecommend());
    EXPECT_EQ(pTable->GetTableRechargeId("rune.month"), 0);
    EXPECT_EQ(pTable->GetTableRechargeId(""), 3);
    // Two rows share this product id, and the lower pack id wins.
    EXPECT_EQ(pTable->GetTableRechargeId("rune.small"), 1);
    // The row with id -1 was not kept, so its product id counts as unknown. Unknown ids yield 0,
    // the same number as the first pack's id.
    EXPECT_EQ(pTable->GetTableRechargeId("rune.none"), 0);
    EXPECT_EQ(pTable->GetTableRechargeId("rune.big"), 0);
}

TEST(PlayerLevelTables, DailyPricesAndCardBags)
{
    auto pTable = testsupport::ReadTabRows<CTableGoldConsume>({
        {"id", "scenereset_gold", "buymoney_gold"},
        {"1", "20", "50|1.5"},
        {"2", "40", "50"},
        {"3", "80", "60|3e30|7"},
    });
    struct Case
    {
        int nId;
        int nPrice;
        int nMultiplier;
    };
    // The cell holds price|multiplier. 1.5 is cut to 1, a lone 50 gives 0 for both, and in
    // 60|3e30|7 the third element is ignored while 3e30 is capped at INT_MAX.
    for (const Case& c : {Case{1, 50, 1}, Case{2, 0, 0}, Case{3, 60, INT_MAX}})
    {
        auto* pInfo = dynamic_cast<CGoldConsumeParam*>(pTable->FindData(c.nId));
        ASSERT_NE(pInfo, nullptr);
        EXPECT_EQ(pInfo->GetBuyNum(), c.nId);
        EXPECT_EQ(pInfo->GetBuyMoney(), c.nPrice) << c.nId;
        EXPECT_EQ(pInfo->GetBuyMoneyCount(), c.nMultiplier) << c.nId;
    }

    auto pBags = testsupport::ReadTabRows<CTablePackageData>({
        {"buynum", "gold", "addnum"},
        {"0", "1", "1"},
        {"1", "50", "5"},
    });
    // As with levels, purchase 0 has no record.
    EXPECT_EQ(pBags->FindData(0), nullptr);
    auto* pBag = dynamic_cast<BuyPackageParam*>(pBags->FindData(1));
    ASSERT_NE(pBag, nullptr);
    EXPECT_EQ(pBag->GetAddNum(), 5);
}
