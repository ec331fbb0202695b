#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tables/AnswerTextData.h"
#include "tables/FlatIdMap.h"
#include "tables/FubenBase.h"
#include "tables/SceneStandData.h"
#include "tables/SharedValue.h"

// Options of every length come back as they were set, in order, whatever their size
// takes to write down.
TEST(CompactRecordsTest, OptionSetsKeepEveryTextWhole)
{
    const std::vector<std::string> vTexts = {"a", std::string(127, 'b'), std::string(128, 'c'),
                                             std::string(20000, 'd'), std::string("x\0y", 3)};
    CAnswerTextData set;
    for (const std::string& strText : vTexts)
    {
        set.SetAnswerTextData(strText);
        set.SetAnswerTextData("");
    }
    set.ShrinkToFit();
    ASSERT_EQ(set.GetSize(), static_cast<int>(vTexts.size()));
    for (size_t i = 0; i < vTexts.size(); ++i)
        EXPECT_EQ(set.GetAnswerTextData(static_cast<int>(i) + 1), vTexts[i]) << i;
    EXPECT_EQ(set.GetAnswerTextData(0), "");
    EXPECT_EQ(set.GetAnswerTextData(static_cast<int>(vTexts.size()) + 1), "");
}

TEST(CompactRecordsTest, StandEntriesReadZeroPastTheLastRoundSet)
{
    CSceneStandData stand;
    stand.SetRound(0, 30, 2001);
    stand.SetRound(1, 0, 0);
    stand.SetRound(4, 0, 2004); // after rounds left at 0
    stand.SetRound(2, 5, 0);    // before the last one set
    stand.SetRound(7, 0, 0);
    stand.SetRound(CSceneStandData::ROUND_COUNT, 1, 1); // outside: ignored
    stand.ShrinkToFit();
    const int vRate[] = {30, 0, 5, 0, 0, 0, 0, 0};
    const int vStand[] = {2001, 0, 0, 0, 2004, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(stand.GetRate(i), vRate[i]) << i;
        EXPECT_EQ(stand.GetStand(i), vStand[i]) << i;
    }
    EXPECT_EQ(stand.GetStand(-1), 0);
    EXPECT_EQ(stand.GetStand(CSceneStandData::ROUND_COUNT), 0);
    // A round set back to 0 reads 0.
    stand.SetRound(4, 0, 0);
    EXPECT_EQ(stand.GetStand(4), 0);
}

TEST(CompactRecordsTest, FlatMapKeepsTheFirstValueOfAKey)
{
    CFlatIdMap<float> map;
    for (int nKey : {5, 1, 3, 9, 3, 1})
        map.Emplace(nKey, static_cast<float>(nKey) + (map.Find(nKey) != nullptr ? 100.0f : 0.0f));
    for (int nKey : {1, 3, 5, 9})
    {
        ASSERT_NE(map.Find(nKey), nullptr) << nKey;
        EXPECT_EQ(*map.Find(nKey), static_cast<float>(nKey));
    }
    for (int nKey : {0, 2, 10})
        EXPECT_EQ(map.Find(nKey), nullptr) << nKey;
}

// Equal texts and sets are one copy; a reference handed out stays valid when the record
// takes another value and when many more are pooled.
TEST(CompactRecordsTest, SharedTextsAndSetsAreOneStableCopy)
{
    CSharedText first, second;
    EXPECT_EQ(first.Get(), "");
    first.Set("icon_001.png");
    second.Set(std::string("icon_") + "001.png");
    EXPECT_EQ(&first.Get(), &second.Get());
    const std::string& strHeld = first.Get();
    for (int n = 0; n < 5000; ++n)
        second.Set("other_" + std::to_string(n));
    first.Set("");
    EXPECT_EQ(strHeld, "icon_001.png");
    EXPECT_EQ(first.Get(), "");
    EXPECT_EQ(CSharedText(" ").Get(), " ");

    CSharedIdSet setA, setB;
    EXPECT_TRUE(setA.Get().empty());
    setA.Set({101, 103});
    setB.Set({103, 101});
    EXPECT_EQ(&setA.Get(), &setB.Get());
    setB.Set({});
    EXPECT_TRUE(setB.Get().empty());
    EXPECT_EQ(setA.Get(), (std::set<int>{101, 103}));
}

// Stages holding equal lists share one copy; changing the lists of one stage leaves the
// other's as they were, also through a reference taken before the change.
TEST(CompactRecordsTest, StagesShareEqualListsAndChangeOnlyTheirOwn)
{
    CFubenBase first, second;
    for (CFubenBase* pStage : {&first, &second})
    {
        pStage->SetBossList({0, 12, -3, 13});
        pStage->SetAnswerTypes({1, 2, 3, 4, 5, 6, 7, 8});
        pStage->SetSweepDrops({5, 2});
        pStage->SetInitBeadOdds(1, {1, 2, 3, 4, 5, 6, 7});
    }
    EXPECT_EQ(&first.GetBossList(), &second.GetBossList());
    EXPECT_EQ(&first.GetAnswerTypes(), &second.GetAnswerTypes());
    EXPECT_EQ(&first.GetInitBeadOdds(1), &second.GetInitBeadOdds(1));
    const std::vector<int>& vHeldDrops = second.GetSweepDrops();

    first.AddBoss(14);
    first.AddBoss(0);
    first.AddSweepDrop(7, 1);
    first.SetInitBeadOdds(1, {});
    EXPECT_EQ(first.GetBossList(), (std::vector<int>{12, 13, 14}));
    EXPECT_EQ(first.GetBossItemID(2), 14);
    EXPECT_EQ(first.GetSweepDrops(), (std::vector<int>{5, 2, 7, 1}));
    EXPECT_TRUE(first.GetInitBeadOdds(1).empty());
    EXPECT_EQ(second.GetBossList(), (std::vector<int>{12, 13}));
    EXPECT_EQ(second.GetBossItemID(2), 0);
    EXPECT_EQ(vHeldDrops, (std::vector<int>{5, 2}));
    EXPECT_EQ(second.GetInitBeadOdds(1), (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7}));
}
