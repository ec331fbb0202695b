/*
 * Feeds small in-memory tables, a header row followed by value rows, through the stage-related
 * table classes and checks what each row object ends up holding. Every test has ReadTabRows build
 * the table, casts the result of FindData to the concrete row class and reads it through getters.
 * The inputs mix well-formed cells with empty, zero, short and overlong ones, so the expectations
 * pin down the fallback values. Message boxes raised while reading go to a record shared by the
 * process, which the stage test clears before and after use.
 */
#include <gtest/gtest.h>

#include "engine/MessageBox.h"
#include "support/TabFixture.h"
#include "tables/ArticleData.h"
#include "tables/FubenBase.h"
#include "tables/SceneSayData.h"
#include "tables/SceneShow.h"
#include "tables/SceneStandData.h"
#include "tables/TableArticleData.h"
#include "tables/TableFubenBase.h"
#include "tables/TableSceneSayData.h"
#include "tables/TableSceneShow.h"
#include "tables/TableSceneStandData.h"

using testsupport::TabRows;

namespace
{

// The first row names the columns and the others are matched to it by position, so a new column
// needs a cell in every row. The row with id -1 carries unparsable odds and answer types on
// purpose: it must be skipped without raising a message.
const TabRows s_stageRows = {
    {"sceneid", "name", "scenetype", "boss", "boss2", "boss3", "odds", "answertype", "sweepdrop",
     "initialodds1", "initialodds2", "round1", "round2", "round3", "bossscene", "sweep", "rate1.5",
     "revivenum"},
    // Odds that do not add up to 100 keep the default quietly.
    {"101", "Gate", "1", "0", "12", "13", "30|30|30", "1|2|3|4|5|6|7|8", "5|2&6&7|1|9", "1|2|3|4|5|6|7",
     "1|2", "1", "0", "5", "1", "1", "15", "70000"},
    // Two odds and nine answer types: each shows its message, both keep their defaults.
    {"102", "Bad", "4", "", "", "", "50|50", "1|2|3|4|5|6|7|8|9", "", "", "", "", "", "", "0", "0", "", ""},
    {"103", "Good", "8", "20", "", "", "20|30|50", "", "", "", "", "", "", "", "", "", "", ""},
    {"-1", "skipped", "", "", "", "", "x", "x", "", "", "", "", "", "", "", "", "", ""},
};

} // namespace

TEST(StageTables, StageRowListsAndErrorRows)
{
    // Boxes left by an earlier test would spoil the exact count checked at the end.
    engine::MessageBoxRecord::clear();
    auto pTable = testsupport::ReadTabRows<CTableFubenBase>(s_stageRows);
    EXPECT_EQ(pTable->GetInfoCount(), 3);
    EXPECT_EQ(pTable->FindData(-1), nullptr);

    auto* pGate = dynamic_cast<CFubenBase*>(pTable->FindData(101));
    ASSERT_NE(pGate, nullptr);
    EXPECT_EQ(pGate->GetBoss(), 0);
    // A boss cell of 0 adds nothing to the list: 0, 12, 13 gives {12, 13}.
    EXPECT_EQ(pGate->GetBossList(), (std::vector<int>{12, 13}));
    EXPECT_EQ(pGate->GetStars(), 3);
    // The cell 30|30|30 sums to 90, so the default stays, with 100 at index 0 and 0 at index 1.
    EXPECT_EQ(pGate->GetBeadOdds(0), 100);
    EXPECT_EQ(pGate->GetBeadOdds(1), 0);
    EXPECT_EQ(pGate->GetAnswerTypes(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Groups are split at & and need at least two numbers, of which the first two are kept: 5|2
    // gives 5, 2; the lone 6 is dropped; 7|1|9 gives 7, 1.
    EXPECT_EQ(pGate->GetSweepDrops(), (std::vector<int>{5, 2, 7, 1}));
    EXPECT_EQ(pGate->GetInitBeadOdds(1), (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7}));
    // The second list has two values instead of seven, so it stays empty.
    EXPECT_TRUE(pGate->GetInitBeadOdds(2).empty());
    // Rounds 1, 0 and 5 count as two: a zero round is passed over and does not end the count.
    EXPECT_EQ(pGate->GetRoundCount(), 2);
    EXPECT_TRUE(pGate->IsBossScene());
    EXPECT_TRUE(pGate->CanSweep());
    EXPECT_EQ(pGate->GetRate15(), 15);
    // The value is narrowed to 16 bits, so 70000 becomes 70000 - 65536 = 4464.
    EXPECT_EQ(pGate->GetReviveNum(), static_cast<int16_t>(70000));
    EXPECT_EQ(pGate->GetOwnerId(), -1);
    EXPECT_EQ(pGate->GetDrop(1), 0); // read from its (missing) column
    // An index outside the drops gives -1, unlike a missing column, which reads as 0.
    EXPECT_EQ(pGate->GetDrop(5), -1);

    auto* pBad = dynamic_cast<CFubenBase*>(pTable->FindData(102));
    ASSERT_NE(pBad, nullptr);
    EXPECT_EQ(pBad->GetBeadOdds(0), 100);
    EXPECT_TRUE(pBad->GetAnswerTypes().empty());
    EXPECT_TRUE(pBad->GetBossList().empty());

    auto* pGood = dynamic_cast<CFubenBase*>(pTable->FindData(103));
    ASSERT_NE(pGood, nullptr);
    EXPECT_EQ(pGood->GetBeadOdds(0), 20);
    EXPECT_EQ(pGood->GetBeadOdds(1), 30);
    EXPECT_EQ(pGood->GetBeadOdds(2), 50);
    EXPECT_EQ(pGood->GetSceneType(), 8);

    auto vBoxes = engine::MessageBoxRecord::getEntries();
    // Two boxes in total, both from row 102 and in the order odds, then answer types. The 90
    // percent row and the skipped row add none.
    ASSERT_EQ(vBoxes.size(), 2u);
    EXPECT_EQ(vBoxes[0].strMessage, "scenedate.tab odds error!");
    EXPECT_EQ(vBoxes[0].strTitle, "Tab Error!");
    EXPECT_EQ(vBoxes[1].strMessage, "scenedate.tab answertype error!");
    EXPECT_EQ(vBoxes[1].strTitle, "Tab Error!");
    engine::MessageBoxRecord::clear();
}

TEST(StageTables, BeadInitRatioNeedsExactlySevenValues)
{
    // The starting 9 shows whether a call touched its output: refused input must leave it,
    // accepted input must replace it.
    std::vector<int16_t> vOdds = {9};
    EXPECT_FALSE(CTableFubenBase::ParseBeadInitRatio("", vOdds));
    EXPECT_FALSE(CTableFubenBase::ParseBeadInitRatio("1|2|3|4|5|6|7|8", vOdds));
    EXPECT_EQ(vOdds, (std::vector<int16_t>{9}));
    // An empty piece between separators still counts as one of the seven and is stored as -1.
    EXPECT_TRUE(CTableFubenBase::ParseBeadInitRatio("1|2||4|5|6|7", vOdds));
    EXPECT_EQ(vOdds, (std::vector<int16_t>{1, 2, -1, 4, 5, 6, 7}));
}

TEST(StageTables, RoundStandsAndTips)
{
    // Column numbers start at 1 and getter indexes at 0, so rate30 and round30 are read back at
    // index 29.
    auto pStand = testsupport::ReadTabRows<CTableSceneStandData>(
        {{"sceneid", "rate1", "round1", "rate30", "round30"}, {"101", "50", "3", "7", "9"}});
    auto* pStandRow = dynamic_cast<CSceneStandData*>(pStand->FindData(101));
    ASSERT_NE(pStandRow, nullptr);
    EXPECT_EQ(pStandRow->GetRate(0), 50);
    EXPECT_EQ(pStandRow->GetStand(0), 3);
    EXPECT_EQ(pStandRow->GetRate(29), 7);
    EXPECT_EQ(pStandRow->GetStand(29), 9);
    // One past the last stand reads as 0.
    EXPECT_EQ(pStandRow->GetStand(30), 0);

    auto pSay =
        testsupport::ReadTabRows<CTableSceneSayData>({{"sceneid", "playerid1", "say1", "playerid2", "say2"},
                                                      {"101", "5", "Watch out", "", ""},
                                                      {"102", "", "", "", ""}});
    auto* pTips = dynamic_cast<CSceneSayData*>(pSay->FindData(101));
    ASSERT_NE(pTips, nullptr);
    EXPECT_EQ(pTips->GetStructText(0)->nPlayerId, 5);
    EXPECT_EQ(pTips->GetStructText(0)->strText, "Watch out");
    auto* pEmpty = dynamic_cast<CSceneSayData*>(pSay->FindData(102));
    ASSERT_NE(pEmpty, nullptr);
    // The count is the fixed number of text slots, not of filled ones. An empty row still has 30
    // readable slots, and index 30 gives null.
    EXPECT_EQ(pEmpty->GetTextCount(), 30);
    EXPECT_EQ(pEmpty->GetStructText(29)->nPlayerId, 0);
    EXPECT_EQ(pEmpty->GetStructText(29)->strText, "");
    EXPECT_EQ(pEmpty->GetStructText(30), nullptr);
}

TEST(StageTables, ArticlesEndAtTheFirstEmptyPicture)
{
    auto pTable = testsupport::ReadTabRows<CTableArticleData>(
        {{"id", "time1", "time2", "price1", "layer1", "speed1", "price2", "price3", "layer3"},
         {"4", "0.5", "1.5", "leaf.png", "2", "30", "", "bird.png", "3"}});
    auto* pRow = dynamic_cast<CArticleData*>(pTable->FindData(4));
    ASSERT_NE(pRow, nullptr);
    EXPECT_FLOAT_EQ(pRow->GetFadeOut(), 0.5f);
    EXPECT_FLOAT_EQ(pRow->GetPrestrain(), 1.5f);
    // price2 is empty, so reading stops there and bird.png in price3 is never reached.
    ASSERT_EQ(pRow->GetArticleInfo().size(), 1u);
    EXPECT_EQ(pRow->GetArticleInfo()[0].strPicture, "leaf.png");
    EXPECT_EQ(pRow->GetArticleInfo()[0].nLayer, 2);
    EXPECT_FLOAT_EQ(pRow->GetArticleInfo()[0].fSpeed, 30.0f);
}

TEST(StageTables, SceneLayersInTheirOrder)
{
    // Several cells are left at 0 or empty to exercise fallbacks. far.png in bg3 must not appear,
    // because the empty bg2 ends the backgrounds, while the empty ground2 does not stop ground3
    // from being read.
    auto pTable = testsupport::ReadTabRows<CTableSceneShow>(
        {{"id",       "speed",   "focus",        "quake",   "bg1",     "layer1",     "bg1x1",
          "bg1y1",    "bg1x2",   "bg1y3",        "bg1x5",   "scale2",  "bg1areax",   "bg2",
          "bg3",      "ground1", "ground1layer", "ground2", "ground3", "ground3add", "num1",
          "ceiling1", "wall2",   "wall2x",       "pirce",   "uplayer"},
         {"7",        "0",         "0.5", "2",   "sky.png",  "1",       "10",       "20", "0",
          "0",        "55",        "1.5", "640", "",         "far.png", "dirt.png", "3",  "",
          "tile.png", "tile2.png", "6",   "",    "rock.png", "600",     "bush.png", "1"}});
    auto* pScene = dynamic_cast<CSceneShow*>(pTable->FindData(7));
    ASSERT_NE(pScene, nullptr);
    // A speed cell of 0 is replaced by 1.
    EXPECT_FLOAT_EQ(pScene->GetSceneDataInfo().fSpeed, 1.0f);
    EXPECT_FLOAT_EQ(pScene->GetSceneDataInfo().fFocus, 0.5f);
    EXPECT_TRUE(pScene->GetSceneDataInfo().bQuake);

    const auto& vLayers = pScene->GetRollSpriteInfo();
    ASSERT_EQ(vLayers.size(), 5u); // one background, one ground, one floor, the right wall, the tier
    EXPECT_EQ(vLayers[0].strPicture, "sky.png");
    EXPECT_EQ(vLayers[0].nType, StructRollSpriteInfo::TYPE_FIRST_BACKGROUND);
    EXPECT_FLOAT_EQ(vLayers[0].fX2, 10.0f); // x2 and y3 of 0 take x1 and y1
    EXPECT_FLOAT_EQ(vLayers[0].fY3, 20.0f);
    EXPECT_FLOAT_EQ(vLayers[0].fX5, 55.0f);
    // The scale2 column lands at index 1 of the scale array.
    EXPECT_FLOAT_EQ(vLayers[0].fScale[1], 1.5f);
    EXPECT_FLOAT_EQ(vLayers[0].fAreaX, 640.0f);
    EXPECT_EQ(vLayers[1].strPicture, "dirt.png");
    EXPECT_EQ(vLayers[1].nLayer, 3);
    EXPECT_EQ(vLayers[1].nType, StructRollSpriteInfo::TYPE_OTHER);
    // ground3 becomes a floor layer with a second picture from ground3add and its count from num1.
    EXPECT_EQ(vLayers[2].strPicture, "tile.png");
    EXPECT_EQ(vLayers[2].strPicture2, "tile2.png");
    EXPECT_EQ(vLayers[2].nCount, 6);
    EXPECT_EQ(vLayers[2].nType, StructRollSpriteInfo::TYPE_FLOOR);
    EXPECT_EQ(vLayers[3].strPicture, "rock.png");
    EXPECT_FLOAT_EQ(vLayers[3].fX, 600.0f);
    EXPECT_EQ(vLayers[3].nType, StructRollSpriteInfo::TYPE_WALL);
    // The picture comes from the column spelled pirce, and uplayer of 1 sets the flag.
    EXPECT_EQ(vLayers[4].strPicture, "bush.png");
    EXPECT_TRUE(vLayers[4].bUpLayer);
    EXPECT_EQ(vLayers[4].nType, StructRollSpriteInfo::TYPE_ARTICLE_TIER);
}
