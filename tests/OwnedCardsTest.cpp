#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/PlayerFixture.h"

#include "core/MsgParam.h"
#include "player/CardData.h"
#include "tables/CardParam.h"
#include "tables/ItemParam.h"

namespace
{

using testsupport::PlayerTest;

class OwnedCardsTest : public PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        // Two cards of hero type 1 (the second splits into 3 of item 40), one of type 2 that
        // has no split data, a monster, and a hero without a first star.
        CCardParam* pFirst = AddCard(101, 1, CCardParam::CARD_KIND_HERO, 1000.0f, 100.0f);
        pFirst->SetFirstStar(1);
        pFirst->SetCardSplitParam(40, 3);
        pFirst->SetCardMergeNeedParam(41, 10, 0);
        AddCard(102, 1, CCardParam::CARD_KIND_HERO, 900.0f, 100.0f)->SetCardSplitParam(40, 3);
        AddCard(201, 2, CCardParam::CARD_KIND_HERO, 1000.0f, 100.0f)->SetFirstStar(2);
        AddCard(301, 3, CCardParam::CARD_KIND_MONSTER, 1000.0f, 100.0f)->SetFirstStar(1);
        AddCard(401, 4, CCardParam::CARD_KIND_HERO, 1000.0f, 100.0f);
        Player().Init();
        Listen("Main_CheckCardState");
        Listen("Exe_LuaFunctionParam2");
    }

    CCardContainer& Cards() { return *Player().GetCardContainer(); }
    CPropsContainer& Bag() { return *Player().GetPropsContainer(); }

    std::vector<int> ArrivalOrder()
    {
        std::vector<int> vIds;
        for (int i = 0; i < Bag().GetItemCount(); ++i)
            vIds.push_back(Bag().GetItemId(i));
        return vIds;
    }
};

TEST_F(OwnedCardsTest, NotOwnedListHoldsHeroCardsWithAFirstStar)
{
    EXPECT_EQ((std::vector<int>{101, 201}), Cards().GetNoGetCardVector());

    // Owning any card of a hero type removes that type's entry.
    ASSERT_NE(nullptr, Cards().AddCard(102, 1, 0, true, EAddCardSource_Default));
    EXPECT_EQ(std::vector<int>{201}, Cards().GetNoGetCardVector());
}

TEST_F(OwnedCardsTest, ASecondCardOfAHeroTypeBecomesItems)
{
    CCardData* pCard = Cards().AddCard(101, 7, 2, false, EAddCardSource_Default);
    ASSERT_NE(nullptr, pCard);
    EXPECT_EQ(7, pCard->GetLevel());
    EXPECT_EQ(2, pCard->GetStars());
    EXPECT_EQ(pCard, Cards().GetCardDataByItemID(101));
    EXPECT_EQ(nullptr, Cards().GetCardDataByItemID(102)); // same hero type, another card
    EXPECT_EQ(1, PostCount("Main_CheckCardState"));

    EXPECT_EQ(nullptr, Cards().AddCard(102, 1, 0, false, EAddCardSource_Default));
    EXPECT_EQ(3, Bag().GetPropsNum(40));
    EXPECT_EQ(1, Cards().GetCardCount());
    EXPECT_EQ(std::vector<int>{201}, Cards().GetNoGetCardVector());

    // A second copy without split data adds nothing to the bag, not even an entry.
    ASSERT_NE(nullptr, Cards().AddCard(201, 1, 0, true, EAddCardSource_Default));
    EXPECT_EQ(nullptr, Cards().AddCard(201, 1, 0, true, EAddCardSource_Default));
    EXPECT_EQ(std::vector<int>{40}, ArrivalOrder());

    // Missing records and hero types of 0 give no card.
    EXPECT_EQ(nullptr, Cards().AddCard(999, 1, 0, true, EAddCardSource_Default));
}

TEST_F(OwnedCardsTest, BagKeepsTheArrivalOrder)
{
    Bag().AddProps(30, 2, EItemSource_Default);
    Bag().AddProps(10, 1, EItemSource_Default);
    Bag().AddProps(20, 5, EItemSource_Default);
    Bag().AddProps(30, 1, EItemSource_Default);
    EXPECT_EQ((std::vector<int>{30, 10, 20}), ArrivalOrder());
    EXPECT_EQ(3, Bag().GetPropsNum(30));
    EXPECT_EQ(0, Bag().GetItemId(Bag().GetItemCount()));
    EXPECT_EQ(0, Bag().GetItemId(-1));

    // More than held is refused and changes nothing; exactly the count takes the item out.
    EXPECT_FALSE(Bag().DeleteProps(10, 2));
    EXPECT_FALSE(Bag().DeleteProps(99, 1));
    EXPECT_EQ(1, Bag().GetPropsNum(10));
    EXPECT_TRUE(Bag().DeleteProps(10, 1));
    EXPECT_EQ((std::vector<int>{30, 20}), ArrivalOrder());
    EXPECT_TRUE(Bag().DeleteProps(30, 1));
    EXPECT_EQ(2, Bag().GetPropsNum(30));

    // An item used up and gained again arrives at the end.
    Bag().AddProps(10, 4, EItemSource_Default);
    EXPECT_EQ((std::vector<int>{30, 20, 10}), ArrivalOrder());
    EXPECT_EQ(4, Bag().GetPropsNum(10));
}

TEST_F(OwnedCardsTest, BagTellsTheScriptsAndTheRedDot)
{
    Bag().AddProps(41, 6, EItemSource_Default);
    Bag().AddProps(41, 4, EItemSource_Default);
    ASSERT_EQ(2, PostCount("Exe_LuaFunctionParam2"));
    const CMsgParam& last = Posts("Exe_LuaFunctionParam2").back();
    EXPECT_EQ("pieceNumChange", last.GetString());
    EXPECT_EQ(41, last.GetInt());
    EXPECT_EQ(10.0f, last.GetFloat());

    // Ten pieces summon card 101: the red dot goes on, and off again when they are spent.
    EXPECT_EQ(2, PostCount("Main_CheckCardState"));
    EXPECT_TRUE(Cards().GetCardState());
    EXPECT_TRUE(Bag().DeleteProps(41, 1));
    EXPECT_FALSE(Cards().GetCardState());
    EXPECT_EQ(3, PostCount("Main_CheckCardState"));
}

TEST_F(OwnedCardsTest, CountsSaturateAtTheIntRange)
{
    Bag().AddProps(50, INT_MAX - 1, EItemSource_Default);
    Bag().AddProps(50, 5, EItemSource_Default);
    EXPECT_EQ(INT_MAX, Bag().GetPropsNum(50));
    EXPECT_EQ(static_cast<float>(INT_MAX), Posts("Exe_LuaFunctionParam2").back().GetFloat());

    // A negative gain is added as given and the item stays.
    Bag().AddProps(51, 2, EItemSource_Default);
    Bag().AddProps(51, -2, EItemSource_Default);
    EXPECT_EQ(0, Bag().GetPropsNum(51));
    EXPECT_EQ(2, Bag().GetItemCount());
}

TEST_F(OwnedCardsTest, AnswerToolsAreFoundInIdOrder)
{
    AddRecord<CItemParam>(TABLE_ITEM, 70)->SetAnswerToolKind(EATConsItemType_RemoveTwoWrong);
    AddRecord<CItemParam>(TABLE_ITEM, 60)->SetAnswerToolKind(EATConsItemType_RemoveTwoWrong);
    AddRecord<CItemParam>(TABLE_ITEM, 80)->SetAnswerToolKind(EATConsItemType_ShowRight);
    Bag().AddProps(70, 2, EItemSource_Default);
    Bag().AddProps(60, 1, EItemSource_Default);
    Bag().AddProps(65, 9, EItemSource_Default); // no record

    EXPECT_EQ(60, Bag().GetATItemID(EATConsItemType_RemoveTwoWrong));
    EXPECT_EQ(1, Bag().GetATItemNums(EATConsItemType_RemoveTwoWrong));
    EXPECT_EQ(0, Bag().GetATItemID(EATConsItemType_ShowRight));
    EXPECT_EQ(0, Bag().GetATItemNums(EATConsItemType_ShowRight));
}

TEST_F(OwnedCardsTest, LogLinesOfGainsSplitsAndRefusals)
{
    Cards().AddCard(101, 1, 0, true, EAddCardSource_Default);
    Cards().AddCard(102, 1, 0, true, EAddCardSource_Default);
    Bag().DeleteProps(40, 9);
    const std::vector<std::string> vLines = LogLines();
    auto Has = [&](const std::string& strText)
    {
        for (const std::string& strLine : vLines)
        {
            if (strLine.find(strText) != std::string::npos)
                return true;
        }
        return false;
    };
    // The texts are in the GBK code page.
    EXPECT_TRUE(Has("\xbb\xf1\xb5\xc3\xbf\xa8\xc5\xc6, \xc0\xb4\xd4\xb4 = 0, \xbf\xa8\xc5\xc6Id = 101"));
    EXPECT_TRUE(
        Has("\xbf\xa8\xc5\xc6Id = 102, \xc0\xb4\xd4\xb4 = 0, \xb5\xc0\xbe\xdfId = 40, \xca\xfd\xc1\xbf = 3"));
    EXPECT_TRUE(Has("\xb5\xc0\xbe\xdfId = 40, \xca\xfd\xc1\xbf = 3, \xc0\xb4\xd4\xb4 = 1"));
    EXPECT_TRUE(Has("DeleteProps : \xb5\xc0\xbe\xdf = 40, \xb5\xc0\xbe\xdf\xca\xfd\xc1\xbf = 9"));
}

} // namespace
