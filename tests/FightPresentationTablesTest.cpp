/*
 * Feeds small hand-written tables through the table classes and checks the records that FindData
 * hands back. A test passes a header row and then its data rows as strings to ReadTabRows, looks
 * records up by id, and casts the result down to the concrete record type before using its
 * getters. The tests share no state, since each one builds the tables it reads. Much of the
 * checking is at the edges: rows with id 0, empty cells, counts larger than the columns, and
 * indices just outside the range.
 */
#include <gtest/gtest.h>

#include "support/TabFixture.h"
#include "tables/ActionData.h"
#include "tables/BindPos.h"
#include "tables/CardStanInfoData.h"
#include "tables/EffectCombin.h"
#include "tables/HeroAppearData.h"
#include "tables/TableAction.h"
#include "tables/TableBindPos.h"
#include "tables/TableCardStanInfoData.h"
#include "tables/TableEffectCombin.h"
#include "tables/TableHeroAppearData.h"

using testsupport::TabRows;

TEST(FightPresentationTables, EffectCombinationParts)
{
    // The file has columns for two parts only; row 3 asks for five.
    auto pTable = testsupport::ReadTabRows<CTableEffectCombin>({
        {"Id", "Shake", "ShakeDelay", "ForceNoRotate", "Count", "Scale", "Type1", "File1", "TriggerTime1",
         "Order1", "CallBack1", "Type2", "File2", "TriggerTime2", "Order2", "CallBack2"},
        {"1", "21", "0.2", "1", "0", "1", "0", "a.plist", "0", "1", "1", "", "", "", "", ""},
        {"2", "0", "0", "0", "2", "1.5", "0", "a.plist", "0", "1", "1", "1", "Effect/b.ExportJson", "0.5",
         "3", "0"},
        {"3", "0", "0", "0", "5", "1", "0", "a.plist", "0", "1", "0", "1", "b", "0.1", "2", "1"},
        {"4", "0", "0", "0", "2000000000", "1", "0", "a.plist", "0", "1", "0", "1", "b", "0.1", "2", "1"},
        {"0", "0", "0", "0", "1", "1", "0", "skipped", "0", "1", "0", "", "", "", "", ""},
    });
    // The row with Id 0 is otherwise well formed, so the id alone must keep it out of the table.
    EXPECT_EQ(pTable->FindData(0), nullptr);

    auto* pNone = dynamic_cast<CEffectCombin*>(pTable->FindData(1));
    ASSERT_NE(pNone, nullptr);
    // Row 1 fills in the first part's columns but has Count 0. The count wins, so a.plist must not
    // become a part.
    EXPECT_EQ(pNone->GetEffectCount(), 0);
    EXPECT_EQ(pNone->GetEffect(0), nullptr);
    EXPECT_EQ(pNone->GetShake(), 21);
    EXPECT_TRUE(pNone->IsForceNoRotate());

    auto* pTwo = dynamic_cast<CEffectCombin*>(pTable->FindData(2));
    ASSERT_NE(pTwo, nullptr);
    ASSERT_EQ(pTwo->GetEffectCount(), 2);
    // Scale is one column for the whole row, yet it is read from the parts, so row 2's 1.5 has to
    // reach both of them.
    EXPECT_FLOAT_EQ(pTwo->GetEffect(0)->fScale, 1.5f);
    EXPECT_FLOAT_EQ(pTwo->GetEffect(1)->fScale, 1.5f);
    EXPECT_EQ(pTwo->GetEffect(1)->strFile, "Effect/b.ExportJson");
    EXPECT_FLOAT_EQ(pTwo->GetEffect(1)->fTriggerTime, 0.5f);
    EXPECT_EQ(pTwo->GetEffect(1)->nOrder, 3);
    EXPECT_TRUE(pTwo->GetEffect(0)->bCallBack);
    // Parts are indexed from 0 to count - 1; the count itself and a negative index both give null.
    EXPECT_EQ(pTwo->GetEffect(2), nullptr);
    EXPECT_EQ(pTwo->GetEffect(-1), nullptr);

    // A count beyond the file's columns stops at the first missing part.
    for (int nId : {3, 4})
    {
        // Row 4 asks for two billion parts, which still fits a 32-bit int. Getting 2 back means
        // that Type1 and Type2, not Count, bound the reading.
        auto* pMore = dynamic_cast<CEffectCombin*>(pTable->FindData(nId));
        ASSERT_NE(pMore, nullptr);
        EXPECT_EQ(pMore->GetEffectCount(), 2) << nId;
    }
}

TEST(FightPresentationTables, ShowInMovesSkipTimelessOnes)
{
    TabRows vRows = {{"ID"}, {"5"}};
    // The time of move n sits at index n - 1. Moves 1, 2 and 4 have a positive time; zero, a
    // negative number and an empty cell must each drop their move.
    const char* szTime[] = {"1", "0.2", "0", "0.5", "-1", ""};
    for (int n = 1; n <= 6; ++n)
    {
        std::string strN = std::to_string(n);
        // Names and values are matched by position, so these six names must keep the order of the
        // five numbers and the time pushed below. Move 4 becomes startx4 = 40, starty4 = 41, endx4
        // = 42, endy4 = 43, starttime4 = 4 and time4 = 0.5.
        for (const char* szCol : {"startx", "starty", "endx", "endy", "starttime", "time"})
            vRows[0].push_back(szCol + strN);
        for (int v : {n * 10, n * 10 + 1, n * 10 + 2, n * 10 + 3, n})
            vRows[1].push_back(std::to_string(v));
        vRows[1].push_back(szTime[n - 1]);
    }
    auto pTable = testsupport::ReadTabRows<CTableHeroAppearData>(vRows);
    auto* pMoves = dynamic_cast<CHeroAppearData*>(pTable->FindData(5));
    ASSERT_NE(pMoves, nullptr);
    ASSERT_EQ(pMoves->GetSize(), 3);
    // This lookup counts from 1, unlike GetEffect in the test above, so with three moves both 0
    // and 4 lie outside.
    EXPECT_EQ(pMoves->GetShowHeroInfo(0), nullptr);
    EXPECT_EQ(pMoves->GetShowHeroInfo(4), nullptr);
    // Entries 1, 2 and 3 are the columns' moves 1, 2 and 4.
    const StructShowHeroRule* pThird = pMoves->GetShowHeroInfo(3);
    ASSERT_NE(pThird, nullptr);
    EXPECT_EQ(pThird->ptStart, engine::Vec2(40, 41));
    EXPECT_EQ(pThird->ptEnd, engine::Vec2(42, 43));
    EXPECT_FLOAT_EQ(pThird->fStartTime, 4.0f);
    EXPECT_FLOAT_EQ(pThird->fTime, 0.5f);
    EXPECT_FLOAT_EQ(pMoves->GetShowHeroInfo(2)->fTime, 0.2f);
}

TEST(FightPresentationTables, StandLayoutPlacesAndBoxes)
{
    TabRows vRows = {{"id"}, {"3"}};
    // Appends to both rows in one call, which keeps a column's name and its value at the same
    // index. The rows are captured by reference, so the calls below build up vRows itself.
    auto add = [&vRows](const std::string& strName, float fValue)
    {
        vRows[0].push_back(strName);
        vRows[1].push_back(std::to_string(fValue));
    };
    for (int n = 1; n <= 11; ++n)
    {
        std::string strN = std::to_string(n);
        add("stand" + strN, n + 0.5f);
        add("x" + strN, n * 10.0f);
        add("y" + strN, n * 100.0f);
        // Places 1 to 6 get just stand, x and y. From 7 on a place also has a text value, three
        // monster views and a box, which is why the null checks below use 6 and 1.
        if (n >= 7)
        {
            add("text" + strN, n * 2.0f);
            for (const char* szView : {"n", "c", "z"})
            {
                add(std::string(szView) + "stand" + strN, n);
                // The offset tells the views apart: place 8 gets nx8 = 1008, cx8 = 2008 and zx8 =
                // 3008, so reading a column under the wrong prefix shows up in the value.
                add(std::string(szView) + "x" + strN, n + (szView[0] == 'n'   ? 1000
                                                           : szView[0] == 'c' ? 2000
                                                                              : 3000));
                add(std::string(szView) + "y" + strN, -n);
            }
            add("stand" + strN + "_box_shift", n * 3.0f);
            for (int k = 1; k <= 6; ++k)
            {
                add("stand" + strN + "_box_x" + std::to_string(k), n * 10.0f + k);
                add("stand" + strN + "_box_y" + std::to_string(k), -k);
            }
        }
    }
    auto pTable = testsupport::ReadTabRows<CTableCardStanInfoData>(vRows);
    auto* pLayout = dynamic_cast<CCardStanInfoData*>(pTable->FindData(3));
    ASSERT_NE(pLayout, nullptr);

    EXPECT_EQ(pLayout->GetHeroStandCard(0), nullptr);
    EXPECT_EQ(pLayout->GetHeroStandCard(12), nullptr);
    const CStandCard* pSix = pLayout->GetHeroStandCard(6);
    ASSERT_NE(pSix, nullptr);
    EXPECT_EQ(pSix->m_nPos, 6);
    // Place 6 has no text column, and the missing value reads as 0 without costing the place its
    // record.
    EXPECT_FLOAT_EQ(pSix->m_fText, 0.0f);
    const CStandCard* pEleven = pLayout->GetHeroStandCard(11);
    ASSERT_NE(pEleven, nullptr);
    EXPECT_EQ(pEleven->m_nPos, 11);
    EXPECT_FLOAT_EQ(pEleven->m_fStand, 11.5f);
    EXPECT_FLOAT_EQ(pEleven->m_fText, 22.0f);
    EXPECT_FLOAT_EQ(pEleven->m_fY, 1100.0f);

    ASSERT_NE(pLayout->GetMonsterFightStandCard(8), nullptr);
    EXPECT_FLOAT_EQ(pLayout->GetMonsterFightStandCard(8)->m_fX, 1008.0f);
    EXPECT_FLOAT_EQ(pLayout->GetMonsterChoseStandCard(8)->m_fX, 2008.0f);
    EXPECT_FLOAT_EQ(pLayout->GetMonsterActiveSkillStandCard(8)->m_fX, 3008.0f);
    // The monster views start at place 7 and end at 11, so 6 and 12 are the nearest places without
    // one.
    EXPECT_EQ(pLayout->GetMonsterFightStandCard(6), nullptr);
    EXPECT_EQ(pLayout->GetMonsterChoseStandCard(12), nullptr);

    const STreaboxPos* pBox = pLayout->GetTreaboxPos(9);
    ASSERT_NE(pBox, nullptr);
    EXPECT_FLOAT_EQ(pBox->fBoxShift, 27.0f);
    // Points are indexed from 0 while the columns count from 1: GetPoint(5) reads box_x6 and
    // box_y6 of place 9, which are 9 * 10 + 6 = 96 and -6. An index outside 0 to 5 gives the zero
    // vector.
    EXPECT_EQ(pBox->GetPoint(5), engine::Vec2(96, -6));
    EXPECT_EQ(pBox->GetPoint(6), engine::Vec2(0, 0));
    EXPECT_EQ(pBox->GetPoint(-1), engine::Vec2(0, 0));
    EXPECT_EQ(pLayout->GetTreaboxPos(1), nullptr);
}

TEST(FightPresentationTables, ActionFlagAndBindPoints)
{
    auto pActions = testsupport::ReadTabRows<CTableAction>({
        {"Id", "BoneFile", "Attack", "inithidetarget"},
        {"1", "bone.ExportJson", "atk", "1"},
        {"2", "bone.ExportJson", "atk", "2"},
        {"0", "x", "x", "1"},
    });
    EXPECT_EQ(pActions->FindData(0), nullptr);
    EXPECT_TRUE(dynamic_cast<CActionData*>(pActions->FindData(1))->IsInitHideTarget());
    // The flag is set by the value 1 and not by any nonzero number, so row 2, which holds 2, must
    // read as false.
    EXPECT_FALSE(dynamic_cast<CActionData*>(pActions->FindData(2))->IsInitHideTarget());

    auto pBinds = testsupport::ReadTabRows<CTableBindPos>({
        {"Id", "Type", "DownToUp", "UpToDown"},
        {"1", "1", "0.5|0.25", "0.75"},
        {"2", "0", "", "1|2|3"},
        {"0", "0", "1|1", "1|1"},
    });
    EXPECT_EQ(pBinds->FindData(0), nullptr);
    auto* pCard = dynamic_cast<CBindPos*>(pBinds->FindData(1));
    ASSERT_NE(pCard, nullptr);
    EXPECT_EQ(pCard->GetType(), CBindPos::BIND_TYPE_CARD);
    // A cell holds x and y separated by a bar. A missing second number becomes 0, an empty cell
    // gives (0, 0), and a third number is ignored, as "1|2|3" shows.
    EXPECT_EQ(pCard->GetDownToUp(), engine::Vec2(0.5f, 0.25f));
    EXPECT_EQ(pCard->GetUpToDown(), engine::Vec2(0.75f, 0.0f));
    auto* pScreen = dynamic_cast<CBindPos*>(pBinds->FindData(2));
    ASSERT_NE(pScreen, nullptr);
    EXPECT_EQ(pScreen->GetDownToUp(), engine::Vec2(0.0f, 0.0f));
    EXPECT_EQ(pScreen->GetUpToDown(), engine::Vec2(1.0f, 2.0f));
}
