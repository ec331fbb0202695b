/*
 * Builds star ranking replies as byte bodies, hands them straight to the reply handler and
 * inspects the screen that the handler opens. The fixture supplies the texts, medal pictures, card
 * record and fonts that the rows draw on. Ranking writes a body, Deliver passes it on, and the
 * small lookup helpers find widgets by tag. Ranks travel zero-based and are shown one-based. Each
 * delivery replaces the rows of the previous one, so the cases within a test share one screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "devserver/BodyBuilder.h"
#include "support/DungeonScreenFixture.h"
#include "support/TableRecords.h"

#include "engine/ListView.h"
#include "engine/Text.h"
#include "engine/TextBMFont.h"

#include "UI/dungeon/FubenStarRankBaseUI.h"
#include "UI/dungeon/FubenStarRankUI.h"
#include "core/TimeLog.h"
#include "core/TimeLogData.h"
#include "social/CommondHandle.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/TextConfig.h"

// The dungeon star ranking reply and its screen on the shipped layouts.

namespace
{
using testsupport::AddTableRecord;
using testsupport::Body;
using Bytes = std::vector<unsigned char>;

// Adds the ranking layouts, records and singletons to the common dungeon fixture.
class StarRankTest : public DungeonScreenFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the layouts and files below are added to what it
        // prepares.
        DungeonScreenFixture::SetUp();
        UseLayout(EUIType_FubenStarRankUI, "FubenStarRankUI");
        UseLayout(EUIType_FubenStarRankItem, "FubenStarRankItem");
        CPlayer::m_pInstance = new CPlayer();
        CTimeLog::m_pInstance = new CTimeLog();
        // Text 195 is shown in place of a number when the own rank is -1.
        AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, 195)->SetText("not ranked");
        // Entries 149 to 151 name the pictures for the first three places.
        for (int i = 0; i < 3; ++i)
            AddTableRecord<CConfigInfo>(TABLE_CONFIG, 149 + i)->SetInfo("medal" + std::to_string(i) + ".png");
        AddTableRecord<CCardParam>(TABLE_CARD, 700);
        // The number labels from the fourth row on load this bitmap font, so its description and
        // its image are both copied from the source tree into the test's resources.
        for (const char* szFile : {"Font/font_vip.fnt", "Font/font_vip.png"})
            m_res.writeFile(szFile,
                            testsupport::TempDir::readFile(std::string(TEST_SOURCE_DIR) + "/res/" + szFile));
    }
    // The row template is held statically by the screen class and would outlive the test, so it is
    // released while the fixture is still up.
    void TearDown() override
    {
        CFubenStarRankUI::ReleaseTemplate();
        CTimeLog::DestroyInstance();
        DungeonScreenFixture::TearDown();
    }

    // Own rank and stars, then n and rows named "p<i>" with stars 100 - i, level i + 1 and card
    // 700 with i % 5 stars on even rows, none on odd rows.
    static Body Ranking(int nRank, int nCount, int nRows)
    {
        // nCount is what the body claims and nRows what it really holds, so a test can make them
        // disagree.
        Body body;
        body.Ints({nRank, 77, nCount});
        for (int i = 0; i < nRows; ++i)
            body.Text("p" + std::to_string(i)).Ints({100 - i, i + 1, i % 2 == 0 ? 700 : 0, i % 5});
        return body;
    }
    static bool Deliver(const Bytes& body)
    {
        // The handler takes a mutable pointer, so it gets a copy and the case's own bytes stay
        // unchanged. The length is passed as 16 bits, which limits a body to 65535 bytes.
        Bytes copy = body;
        return CCommondHandle::SendGetFubenStarRankData(30130, 0, 0, 0, copy.data(),
                                                        static_cast<unsigned short>(copy.size()));
    }
    // Looked up again on each call; the first test checks it for null after the first delivery.
    CFubenStarRankUI* Screen() { return m_pUI->FindUI<CFubenStarRankUI>(EUIType_FubenStarRankUI); }
    engine::ListView* List()
    {
        return dynamic_cast<engine::ListView*>(Screen()->GetRootWidget()->getWidgetChildByTag(43));
    }
    // Own figures sit in the panel with tag 36: 38 is the rank and 40 the stars.
    std::string OwnText(int nTag)
    {
        return TextOf(Screen()->GetRootWidget()->getWidgetChildByTag(36)->getWidgetChildByTag(nTag));
    }
    static engine::Widget* RowCtrl(CFubenStarRankBaseUI* pRow, int nTag)
    {
        return pRow->GetRootWidget()->getWidgetChildByTag(nTag);
    }
};
} // namespace

TEST_F(StarRankTest, OwnRankRowsAndScrollTargetFollowTheBody)
{
    const struct
    {
        int nRank;
        int nCount;
        int nRows;
        const char* szOwn;
        int nShown;
        int nTarget;
    } cases[] = {
        {-1, 5, 5, "not ranked", 5, 0},
        {60, 80, 80, "61", 50, 0}, // eighty sent, fifty read; a rank beyond the rows stays at the top
        {3, 12, 12, "4", 12, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nRank);
        ASSERT_TRUE(Deliver(Ranking(c.nRank, c.nCount, c.nRows)));
        ASSERT_NE(nullptr, Screen());
        EXPECT_TRUE(m_pUI->IsVisible(EUIType_FubenStarRankUI));
        EXPECT_EQ(c.szOwn, OwnText(38));
        EXPECT_EQ("77", OwnText(40));
        EXPECT_EQ(c.nRank, Screen()->GetMyRank());
        EXPECT_EQ(c.nShown, List()->getItemCount());
        EXPECT_EQ(c.nTarget, Screen()->GetTargetIndex());
        // Counts highlighted rows over the whole list, so a highlight left from an earlier case is
        // noticed too. Rank 60 lies beyond the 50 rows shown and expects none.
        int nOwnRows = 0;
        for (int i = 0; i < c.nShown; ++i)
            nOwnRows += RowCtrl(Screen()->GetRow(i), CFubenStarRankBaseUI::TAG_OWN_BACK)->isVisible() ? 1 : 0;
        EXPECT_EQ(c.nRank >= 0 && c.nRank < c.nShown ? 1 : 0, nOwnRows);
    }
    // Refers to the last case, where rank 3 of 12 moved the list away from the top.
    EXPECT_GT(Screen()->GetScrollPercent(), 0.0f);
    // The timing of the ranking request ends with the reply.
    EXPECT_FALSE(CTimeLog::m_pInstance->GetTimeLogData(ETimeLogType_FubenStarRank)->m_strEndLabel.empty());

    // Hiding goes back to the top.
    Tap(Screen()->GetRootWidget()->getWidgetChildByTag(29));
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_FubenStarRankUI));
    // The screen object survives hiding, so its reset target can still be read.
    EXPECT_EQ(0, Screen()->GetTargetIndex());
}

TEST_F(StarRankTest, RowsShowMedalsThenNumbersAndTheCardWhenOneIsSent)
{
    // Rank 1 makes the second row the own one. Rows 0 to 2 carry medals, rows 3 and 4 the numbers
    // 4 and 5, and the even rows a card.
    ASSERT_TRUE(Deliver(Ranking(1, 5, 5)));
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        CFubenStarRankBaseUI* pRow = Screen()->GetRow(i);
        EXPECT_EQ(i < 3, RowCtrl(pRow, CFubenStarRankBaseUI::TAG_MEDAL)->isVisible());
        EXPECT_EQ(i >= 3, pRow->GetNumberLabel()->isVisible());
        if (i >= 3)
        {
            EXPECT_EQ(std::to_string(i + 1), pRow->GetNumberLabel()->getString());
        }
        EXPECT_EQ(i % 2 == 0, RowCtrl(pRow, CFubenStarRankBaseUI::TAG_CARD)->isVisible());
        EXPECT_EQ(i == 1, RowCtrl(pRow, CFubenStarRankBaseUI::TAG_OWN_BACK)->isVisible());
        EXPECT_EQ(i != 1, RowCtrl(pRow, CFubenStarRankBaseUI::TAG_BACK)->isVisible());
        EXPECT_EQ("p" + std::to_string(i), TextOf(RowCtrl(pRow, CFubenStarRankBaseUI::TAG_NAME)));
        EXPECT_EQ(std::to_string(i + 1), TextOf(RowCtrl(pRow, CFubenStarRankBaseUI::TAG_LEVEL)));
        EXPECT_EQ(std::to_string(100 - i), TextOf(RowCtrl(pRow, CFubenStarRankBaseUI::TAG_STARS)));
    }
    EXPECT_EQ("Font/font_vip.fnt", Screen()->GetRow(3)->GetNumberLabel()->getFntFile());
}

TEST_F(StarRankTest, ShortBodiesAndRefusedNamesEndTheRowsRead)
{
    // Each body breaks off at a different point. Complete rows before the break count, and nothing
    // after it is read: the overlong name and the name length of 60 with no bytes behind it both
    // leave just the first row.
    const struct
    {
        const char* szName;
        Bytes body;
        int nShown;
    } cases[] = {
        {"own numbers only", Body().Ints({2, 9}), 0},
        {"a count above the rows", Ranking(0, 40, 3), 3},
        {"a row cut short", Ranking(0, 3, 3).Cut(2), 2},
        {"a name longer than the row takes",
         Body().Add(Ranking(0, 3, 1)).Text(std::string(200, 'x')).Ints({1, 1, 0, 0}), 1},
        {"a name without its bytes", Body().Add(Ranking(0, 3, 1)).U16(60), 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.szName);
        // A damaged row list still counts as handled; only the own rank and stars are required.
        ASSERT_TRUE(Deliver(c.body));
        EXPECT_EQ(c.nShown, List()->getItemCount());
    }
    // A body without both own numbers is refused and leaves the rows shown.
    EXPECT_FALSE(Deliver(Body().I(2)));
    // The one row comes from the last case of the loop, so reordering the cases changes this
    // number.
    EXPECT_EQ(1, List()->getItemCount());
    EXPECT_FALSE(CCommondHandle::SendGetFubenStarRankData(30131, 0, 0, 0, nullptr, 0));
}
