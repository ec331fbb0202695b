/*
 * Feeds small literal tables through the table readers and checks both the parsed fields and the
 * answers computed from them. ReadTabRows takes a header row and then data rows; a record is
 * fetched by id with FindData and cast down to its concrete type before its own methods can be
 * called. The three tests share no state. Much of the data sits on an edge: a zero id, a list that
 * is too short or too long, a bound past the int range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "support/TabFixture.h"
#include "tables/RankRewardData.h"
#include "tables/Shop.h"
#include "tables/ShopParam.h"
#include "tables/SignInRewardData.h"
#include "tables/TableRankReward.h"
#include "tables/TableShop.h"
#include "tables/TableShopParam.h"
#include "tables/TableSignIn.h"

using testsupport::TabRows;

TEST(ShopRewardTables, ShopEntryVisibilityAndRefreshPrice)
{
    auto pEntries = testsupport::ReadTabRows<CTableShopParam>({
        {"id", "itemid", "coin", "coinnum", "viewlevel", "invisiblelevel", "itemnum"},
        {"1", "1001", "2", "50", "10", "0", "5"},
        {"2", "1002", "1", "500", "10", "20", ""},
        {"0", "1", "1", "1", "1", "1", "1"},
    });
    EXPECT_EQ(pEntries->FindData(0), nullptr);
    auto* pOpen = dynamic_cast<CShopParam*>(pEntries->FindData(1));
    auto* pBand = dynamic_cast<CShopParam*>(pEntries->FindData(2));
    ASSERT_NE(pOpen, nullptr);
    ASSERT_NE(pBand, nullptr);
    EXPECT_EQ(pOpen->GetCurrencyType(), CURRENCY_RUNE);
    struct Case
    {
        int nLevel;
        bool bOpen;
        bool bBand;
    };
    // Both ends of a level band count as inside, so goods 2 shows at 10 and at 20 but not at 21.
    // An upper level of 0 means no upper limit, which keeps goods 1 visible at 500.
    for (const Case& c : {Case{9, false, false}, Case{10, true, true}, Case{20, true, true},
                          Case{21, true, false}, Case{500, true, false}, Case{-1, false, false}})
    {
        EXPECT_EQ(pOpen->IsMeetLevel(c.nLevel), c.bOpen) << c.nLevel;
        EXPECT_EQ(pBand->IsMeetLevel(c.nLevel), c.bBand) << c.nLevel;
    }

    auto pShops = testsupport::ReadTabRows<CTableShop>({
        {"shopid", "shopname", "column", "TipId", "Currency", "InitMoney", "AddMoney"},
        {"1", "General", "3|1|3", "240", "2", "20", "10"},
        {"2", "Huge", "", "0", "2", "2000000000", "2000000000"},
        {"0", "None", "1", "0", "0", "0", "0"},
    });
    EXPECT_EQ(pShops->FindData(0), nullptr);
    auto* pShop = dynamic_cast<CShop*>(pShops->FindData(1));
    ASSERT_NE(pShop, nullptr);
    // The price is the first price plus one step per paid refresh: 20 + 3 x 10 = 50. For shop 2
    // the sum 2000000000 + 5 x 2000000000 leaves the int range and stops at INT_MAX.
    EXPECT_EQ(pShop->GetRefreshPrice(0), 20);
    EXPECT_EQ(pShop->GetRefreshPrice(3), 50);
    EXPECT_EQ(pShop->GetFieldCount(), 3);
    // Repeated columns stay in the list, so 3|1|3 has three entries and index 2 is 3 again; an
    // index past the end gives 0.
    EXPECT_EQ(pShop->GetFieldId(2), 3);
    EXPECT_EQ(pShop->GetFieldId(3), 0);
    EXPECT_TRUE(pShop->ContainField(1));
    EXPECT_FALSE(pShop->ContainField(2));
    EXPECT_EQ(dynamic_cast<CShop*>(pShops->FindData(2))->GetRefreshPrice(5), INT_MAX);
}

TEST(ShopRewardTables, SignInSectionsAndDays)
{
    // Parts of a section are split by & and elements by |. FiveAward fills section 0 and TenAward
    // section 1, while the day columns count from 1, so Signin25 is read at index 24.
    TabRows vRows = {{"ID", "FiveAward", "TenAward", "Signin1", "Signin3", "Signin25"},
                     {"3", "1|0|500&4|1001|2&2|0|5|9&3|7|1&1|0|1", "4|1|1|2|2|2", "2|0|50|3|0",
                      "1|0|100|2|0|4|1|1|5|0", "4|9|1|2"},
                     {"0", "1|0|1", "", "", "", ""}};
    auto pTable = testsupport::ReadTabRows<CTableSignIn>(vRows);
    EXPECT_EQ(pTable->FindData(0), nullptr);
    auto* pMonth = dynamic_cast<CSignInRewardData*>(pTable->FindData(3));
    ASSERT_NE(pMonth, nullptr);

    struct Case
    {
        int nSection;
        int nSlot;
        int nKind;
        int nId;
        int nCount;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 500}, {0, 1, 4, 1001, 2}, {0, 2, 0, 0, 0}, // four elements: the slot stays empty
        {0, 3, 3, 7, 1},                                        // the fifth part has no slot
        {1, 0, 4, 1, 1},                                        // six elements: the first three
        {2, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        const SSignInReward* pReward = pMonth->GetAddUpReward(c.nSection, c.nSlot);
        ASSERT_NE(pReward, nullptr);
        EXPECT_EQ(pReward->nKind, c.nKind) << c.nSection << "/" << c.nSlot;
        EXPECT_EQ(pReward->nId, c.nId) << c.nSection << "/" << c.nSlot;
        EXPECT_EQ(pReward->nCount, c.nCount) << c.nSection << "/" << c.nSlot;
    }
    EXPECT_EQ(pMonth->GetAddUpReward(0, 4), nullptr);
    EXPECT_EQ(pMonth->GetAddUpReward(5, 0), nullptr);

    // A day entry holds its count third and its badge fourth, so 2|0|50|3|0 has badge 3.
    EXPECT_EQ(pMonth->GetDayReward(0)->nBadge, 3);
    EXPECT_EQ(pMonth->GetDayReward(2)->nCount, 100); // ten elements: the first five
    EXPECT_EQ(pMonth->GetDayReward(2)->nBadge, 2);
    EXPECT_EQ(pMonth->GetDayReward(24)->nKind, 0); // four elements: empty
    EXPECT_EQ(pMonth->GetDayReward(25), nullptr);
    // Out-of-range sections and days are ignored.
    pTable->SetAddUpRewardBySection(pMonth, "1|1|1", 5);
    pTable->SetDayRewardByDay(pMonth, "1|1|1|1|1", 25);
}

TEST(ShopRewardTables, RankRewardLookUp)
{
    auto pTable = testsupport::ReadTabRows<CTableRankReward>({
        {"id", "type", "top", "behind", "prizetype", "prize1", "mailid "},
        {"1", "6", "1", "1", "6", "1001|5&1002", "31"},
        {"2", "6", "2", "3", "6", "1|2|3|4", "0"},
        {"3", "6", "11", "0.1", "6", "", "0"},
        {"4", "6", "11", "0.5", "6", "", "0"},
        {"5", "6", "3", "4", "6", "", "0"}, // rank 3 keeps row 2
        // Arena sub-kind 101: one range to two thousand million, and bounds beyond the int range.
        {"6", "101", "1", "2000000000", "2", "", "0"},
        {"7", "102", "5", "1e20", "2", "", "0"},
        {"8", "103", "1e20", "0.5", "2", "", "0"},
    });
    struct Case
    {
        int nSubKind;
        int nRank;
        int nParticipants;
        int nKind;
        int nId;
    };
    // A behind value below 1 is a share of the participants, otherwise it is a rank, and both ends
    // of a range count. With 100 participants 0.5 reaches rank 50, so 50 finds row 4 and 51 finds
    // none. The 0.1 of row 3 reaches rank 10, which is before its own top of 11, so that row
    // matches no rank here.
    const Case cases[] = {
        {6, 1, 100, 6, 1},
        {6, 3, 100, 6, 2},
        {6, 4, 100, 6, 5},
        {6, 5, 100, 6, 0}, // below the share start, no range
        {6, 11, 100, 6, 4},
        {6, 12, 100, 6, 4},
        {6, 30, 100, 6, 4},
        {6, 50, 100, 6, 4},
        {6, 51, 100, 6, 0},
        {6, 60, 100, 6, 0},
        {6, 3, 100, 2, 0},
        {7, 3, 100, 6, 0}, // no such kind or sub-kind
        {101, 1, 10, 2, 6},
        {101, 2000000000, 10, 2, 6},
        {101, 2000000001, 10, 2, 0},
        {102, 5, 10, 2, 7},
        {102, INT_MAX, 10, 2, 7},
        {102, 4, 10, 2, 0},
        {103, INT_MAX, INT_MAX, 2, 0}, // share start clamped to INT_MAX
    };
    for (const Case& c : cases)
        EXPECT_EQ(pTable->GetRewardId(c.nSubKind, c.nRank, c.nParticipants, c.nKind), c.nId)
            << c.nSubKind << " rank " << c.nRank << " of " << c.nParticipants;

    auto* pFirst = dynamic_cast<CRankRewardData*>(pTable->FindData(1));
    ASSERT_NE(pFirst, nullptr);
    // The second part of the prize list has an id but no count, so it is dropped and one prize
    // remains.
    ASSERT_EQ(pFirst->GetPropSize(), 1);
    EXPECT_EQ(pFirst->GetRewardProp(0)->nId, 1001);
    EXPECT_EQ(pFirst->GetRewardProp(0)->nCount, 5);
    EXPECT_EQ(pFirst->GetRewardProp(1), nullptr);
    // The header of this column ends in a space and the value is still found.
    EXPECT_EQ(pFirst->GetMailId(), 31);
    EXPECT_EQ(pFirst->GetRewardId(), 1);
    auto* pSecond = dynamic_cast<CRankRewardData*>(pTable->FindData(2));
    ASSERT_EQ(pSecond->GetPropSize(), 1);
    // Elements after the id and count are ignored: 1|2|3|4 reads as id 1, count 2.
    EXPECT_EQ(pSecond->GetRewardProp(0)->nCount, 2);
}
