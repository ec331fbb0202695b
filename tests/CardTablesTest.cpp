/*
 * Feeds small in-memory tables to the card table readers and checks the records that come out,
 * then checks the limits of the card record's own setters. A reader turns each row into a record
 * stored at its id, so a table's count is its highest id plus one, gaps included. Heroes and
 * monsters can be read into one shared table, where the hero rows have to come first. The rows mix
 * good values with zero, negative, empty and duplicate ones to pin down what is dropped and what
 * falls back to a default.
 */
#include <gtest/gtest.h>

#include "Support/Utility.h"
#include "support/TabFixture.h"
#include "tables/CardLevelParam.h"
#include "tables/CardParam.h"
#include "tables/TableCardExp.h"
#include "tables/TableHeroCard.h"
#include "tables/TableMonsterCard.h"
#include "tables/TableUpperCardGap.h"
#include "tables/UpperCardData.h"

using testsupport::TabRows;
using testsupport::TabText;

namespace
{

// Heroes: the "data" columns hold their own number times 10; 5 has two answer talents, 6 one.
const TabRows s_heroRows = {
    {"ID",
     "name",
     "heroid",
     "firststar",
     "skill1",
     "talentskill",
     "perfectanswer1",
     "perfectanswer",
     "pvpperfectanswer1",
     "data1",
     "data2",
     "data3",
     "data9",
     "data15",
     "data16",
     "Zoom",
     "monsterscale",
     "origin",
     "answertalent",
     "starhp1",
     "staratk5",
     "maxlv",
     "attr",
     "File"},
    {"5",          "Ember", "50",  "3",  "101", "31",
     "7",          "8",     "9",   "10", "20",  "30",
     "90",         "150",   "160", "0",  "0",   "1003|1007|1003",
     "65|0|-2|66", "1.5",   "2.5", "60", "1",   "ember.ExportJson"},
    {"6", "Frost", "60", "0",   "102", "0", "0",  "0", "0", "1",  "1", "1",
     "1", "1",     "1",  "1.5", "2.5", "",  "67", "",  "",  "40", "3", ""},
    {"0", "no id", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
    {"-1", "below one", "", "", "", "", "", "", "", "", "", "",
     "",   "",          "", "", "", "", "", "", "", "", "", ""},
};

// Id 5 is also a hero's id and carries another name and skill, so a replaced hero would show; 900
// is free. There is no "skillround" column.
const TabRows s_monsterRows = {
    {"ID", "name", "skill1", "skillcd", "skillround2", "type", "atk_revise", "data2", "monsteranswertalent"},
    {"5", "Ember twin", "999", "4", "2", "1.5", "0.8", "77", ""},
    {"900", "Slime", "201", "4", "2", "1.5", "0.8", "77", "68"},
};

} // namespace

// Covers the way columns map to property slots and how the lists split at the bar are filtered.
TEST(CardTables, HeroRowColumnsAndLists)
{
    auto pTable = testsupport::ReadTabRows<CTableHeroCard>(s_heroRows);
    // Ids 5 and 6 are stored and slots 0 to 6 exist, which makes 7. The rows with ids 0 and -1 add
    // nothing.
    EXPECT_EQ(pTable->GetInfoCount(), 7);
    EXPECT_EQ(pTable->FindData(0), nullptr);
    auto* pEmber = dynamic_cast<CCardParam*>(pTable->FindData(5));
    ASSERT_NE(pEmber, nullptr);
    EXPECT_EQ(pEmber->GetCardKind(), CCardParam::CARD_KIND_HERO);
    EXPECT_EQ(pEmber->GetName(), "Ember");
    EXPECT_EQ(pEmber->GetHeroType(), 50);
    EXPECT_EQ(pEmber->GetTalentSkill(), 31);
    EXPECT_EQ(pEmber->GetPerfectAnswer1(), 7);
    EXPECT_EQ(pEmber->GetPerfectAnswer(), 8);
    EXPECT_EQ(pEmber->GetPvpPerfectAnswer1(), 9);
    // data1 -> 0, data2 -> 1, data3 -> 8, data9 -> 2, data15 -> 14, data16 -> 17; 15 has no column.
    EXPECT_FLOAT_EQ(pEmber->GetCardPropValue(0), 10.0f);
    EXPECT_FLOAT_EQ(pEmber->GetCardPropValue(1), 20.0f);
    EXPECT_FLOAT_EQ(pEmber->GetCardPropValue(8), 30.0f);
    EXPECT_FLOAT_EQ(pEmber->GetCardPropValue(2), 90.0f);
    EXPECT_FLOAT_EQ(pEmber->GetCardPropValue(14), 150.0f);
    EXPECT_FLOAT_EQ(pEmber->GetCardPropValue(17), 160.0f);
    EXPECT_FLOAT_EQ(pEmber->GetCardPropValue(15), 0.0f);
    EXPECT_FLOAT_EQ(pEmber->GetCardPropValue(18), 0.0f);
    EXPECT_FLOAT_EQ(pEmber->GetArmatrueScale(), 1.0f); // Zoom 0
    EXPECT_FLOAT_EQ(pEmber->GetMonsterScale(), 1.0f);  // monsterscale 0 keeps the default
    // The column reads 1003|1007|1003; the set keeps the repeated 1003 once.
    EXPECT_EQ(pEmber->GetCardSource(), (std::set<int>{1003, 1007}));
    // From 65|0|-2|66 only the positive entries survive, in their order.
    EXPECT_EQ(pEmber->GetAnswerTalents(), (std::vector<int>{65, 66}));
    // The single-talent getter gives 0 when there are two to choose from. Frost, with 67 alone,
    // gets 67 from it below.
    EXPECT_EQ(pEmber->GetAnswerTalent(), 0);
    InitRandom();
    // The draw is random, so the check is on membership: each of the 20 results has to be one of
    // the two listed talents.
    for (int i = 0; i < 20; ++i)
    {
        int nTalent = pEmber->GetRandomAnswerTalent();
        EXPECT_TRUE(nTalent == 65 || nTalent == 66) << nTalent;
    }
    EXPECT_FLOAT_EQ(pEmber->GetHpGrowCoefficient(1), 1.5f);
    EXPECT_FLOAT_EQ(pEmber->GetAtkGrowCoefficient(5), 2.5f);
    // Coefficients are read for stars 1 to 5; star 6 gives 0 instead of a neighbour's value.
    EXPECT_FLOAT_EQ(pEmber->GetHpGrowCoefficient(6), 0.0f);
    EXPECT_EQ(pEmber->GetSkillCd(), 1); // monster columns keep their defaults on heroes

    auto* pFrost = dynamic_cast<CCardParam*>(pTable->FindData(6));
    ASSERT_NE(pFrost, nullptr);
    EXPECT_FLOAT_EQ(pFrost->GetArmatrueScale(), 1.5f);
    EXPECT_FLOAT_EQ(pFrost->GetMonsterScale(), 2.5f);
    EXPECT_TRUE(pFrost->GetCardSource().empty());
    EXPECT_EQ(pFrost->GetAnswerTalent(), 67);
    EXPECT_EQ(pFrost->GetArmatureFile(), "");
}

// Both readers write into one table, heroes first. A monster whose id is already taken is skipped,
// so hero 5 keeps its name although the monster table has a row 5.
TEST(CardTables, MonstersJoinTheHeroTableAndNeverReplaceAHero)
{
    CSerialTable cards;
    CTableHeroCard heroes;
    heroes.InitFromText(TabText(s_heroRows), 1);
    heroes.ReadRows(&cards, 2);
    CTableMonsterCard monsters;
    monsters.InitFromText(TabText(s_monsterRows), 1);
    monsters.ReadRows(&cards, 2);
    // The rows went to the table passed in, so the reader's own table stays empty.
    EXPECT_EQ(heroes.GetInfoCount(), 0);
    // The highest id is 900, hence 901 slots, nearly all of them empty.
    EXPECT_EQ(cards.GetInfoCount(), 901);

    auto* pHero = dynamic_cast<CCardParam*>(cards.FindData(5));
    ASSERT_NE(pHero, nullptr);
    EXPECT_EQ(pHero->GetName(), "Ember");
    auto* pSlime = dynamic_cast<CCardParam*>(cards.FindData(900));
    ASSERT_NE(pSlime, nullptr);
    EXPECT_EQ(pSlime->GetCardKind(), CCardParam::CARD_KIND_MONSTER);
    EXPECT_EQ(pSlime->GetSkill1(), 201);
    EXPECT_EQ(pSlime->GetSkillCd(), 4);
    EXPECT_EQ(pSlime->GetSkillRound(), 0); // read from its (missing) column
    EXPECT_EQ(pSlime->GetSkillRound2(), 2);
    EXPECT_FLOAT_EQ(pSlime->GetType(), 1.5f);
    EXPECT_FLOAT_EQ(pSlime->GetAtkRevise(), 0.8f);
    // Monsters share the heroes' mapping: data2 lands in property slot 1.
    EXPECT_FLOAT_EQ(pSlime->GetCardPropValue(1), 77.0f);
    EXPECT_EQ(pSlime->GetAnswerTalent(), 68);
}

TEST(CardTables, CardNeedsKeepTheirShape)
{
    CCardParam card;
    EXPECT_EQ(card.GetCardSplitItemID(), 0);
    card.SetCardSplitParam(7, 3);
    EXPECT_EQ(card.GetCardSplitItemID(), 7);
    EXPECT_EQ(card.GetCardSplitItemNum(), 3);
    // A second call appends to the first pair instead of replacing it. With 7, 3, 8, 1 stored the
    // item getter no longer finds a valid pair and answers 0.
    card.SetCardSplitParam(8, 1); // four values: no longer a split result
    EXPECT_EQ(card.GetCardSplitItemID(), 0);

    card.SetCardMergeNeedParam(11, 2, 500);
    EXPECT_EQ(card.GetCardMergeNeedItemID(), 11);
    EXPECT_EQ(card.GetCardMergeNeedItemNum(), 2);
    EXPECT_EQ(card.GetCardMergeNeedMoney(), 500);

    card.SetCardEvolutionNeedParam(2, 21, 4, 1000);
    card.SetCardEvolutionNeedParam(2, 99, 9, 9); // the first need of a star stays
    EXPECT_EQ(card.GetCardEvolutionNeedItemID(2), 21);
    EXPECT_EQ(card.GetCardEvolutionNeedItemNum(2), 4);
    EXPECT_EQ(card.GetCardEvolutionNeedMoney(2), 1000);
    // A star without a stored need costs 0.
    EXPECT_EQ(card.GetCardEvolutionNeedMoney(3), 0);

    // Slot 5 is the last one accepted. Slots 6 and -1 are ignored without an error, and reading
    // them gives 0.
    card.SetCardAdvanceNeedEquip(5, 5601);
    card.SetCardAdvanceNeedEquip(6, 5602);
    card.SetCardAdvanceNeedEquip(-1, 5603);
    EXPECT_EQ(card.GetCardAdvanceNeedEquip(5), 5601);
    EXPECT_EQ(card.GetCardAdvanceNeedEquip(6), 0);
    EXPECT_EQ(card.GetCardAdvanceNeedEquip(-1), 0);

    // Property slots end at 17, the one data16 fills, so 18 and -1 are refused and the setter
    // reports it by returning false.
    EXPECT_FALSE(card.SetCardPropValue(18, 1.0f));
    EXPECT_FALSE(card.SetCardPropValue(-1, 1.0f));
    // A card with no talents answers 0 instead of drawing from an empty list.
    EXPECT_EQ(card.GetRandomAnswerTalent(), 0);
}

// The two tables treat id 0 differently: the level table keeps it and drops -1, the gap table
// drops it.
TEST(CardTables, LevelAndGapTables)
{
    auto pExp = testsupport::ReadTabRows<CTableCardExp>(
        {{"level", "exp1", "expvalue"}, {"0", "10", "1"}, {"1", "25", "2"}, {"-1", "5", "5"}});
    // Levels 0 and 1 are stored, so the count is 2.
    EXPECT_EQ(pExp->GetInfoCount(), 2);
    auto* pLevel = dynamic_cast<CardLevelParam*>(pExp->FindData(1));
    ASSERT_NE(pLevel, nullptr);
    EXPECT_EQ(pLevel->GetExp(), 25);
    EXPECT_EQ(pLevel->GetExpValue(), 2);
    EXPECT_NE(pExp->FindData(0), nullptr); // level 0 is a row like any other

    auto pGap = testsupport::ReadTabRows<CTableUpperCardGap>({{"id", "gap"}, {"0", "1.5"}, {"2", "0.25"}});
    EXPECT_EQ(pGap->FindData(0), nullptr);
    auto* pRow = dynamic_cast<CUpperCardData*>(pGap->FindData(2));
    ASSERT_NE(pRow, nullptr);
    EXPECT_FLOAT_EQ(pRow->GetGap(), 0.25f);
}
