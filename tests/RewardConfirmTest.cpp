/*
 * Checks how the reward dialog turns a flat list of numbers into rows. Rewards come as triples of
 * kind, id and amount, and the dialog has several fills that differ in which kinds they draw and
 * which titles they show. The fixture opens the dialog once per test, and the tests then fill it
 * again and again, so each fill also has to undo what the one before left behind. Rows, pictures
 * and texts are found by the tags of the layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DungeonScreenFixture.h"
#include "support/TableRecords.h"

#include "engine/ImageView.h"
#include "engine/ListView.h"
#include "engine/Text.h"

#include "UI/cards/CardUI.h"
#include "UI/dungeon/RewardConfirmUI.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/ItemParam.h"
#include "tables/TaskData.h"
#include "tables/TextConfig.h"

// The reward dialog's fills on the shipped layout.

namespace
{
using testsupport::AddTableRecord;

class RewardConfirmTest : public DungeonScreenFixture
{
protected:
    // The layout, the player and the table rows are in place before the panel opens; the dialog
    // can be looked up only after that.
    void SetUp() override
    {
        DungeonScreenFixture::SetUp();
        UseLayout(EUIType_RewardConfirmUI, "RewardConfirmUI");
        CPlayer::m_pInstance = new CPlayer();
        // Row 138 is put before the task's name in the title, row 207 before the amount, as in
        // "x2".
        AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, 138)->SetText("Task: ");
        AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, 207)->SetText("x");
        AddTableRecord<CTaskData>(TABLE_TASK, 5)->SetName("Win three fights");
        AddTableRecord<CCardParam>(TABLE_CARD, 700);
        AddTableRecord<CItemParam>(TABLE_ITEM, 61);
        AddTableRecord<CConfigInfo>(TABLE_CONFIG, 38)->SetInfo("rune.png");
        m_pUI->ShowPanelDirect(EUIType_RewardConfirmUI);
        m_pDialog = m_pUI->FindUI<CRewardConfirmUI>(EUIType_RewardConfirmUI);
        ASSERT_NE(nullptr, m_pDialog);
    }

    float ListHeight() const { return m_pDialog->GetList()->getContentSize().height; }
    float PanelHeight() const { return m_pDialog->GetPanel()->getContentSize().height; }
    float RowHeight() const { return m_pDialog->GetRow(0)->getContentSize().height; }
    engine::Widget* RowCtrl(int nRow, int nTag) const
    {
        return m_pDialog->GetRow(nRow)->getWidgetChildByTag(nTag);
    }
    bool CardShown(int nRow) const { return m_pDialog->GetRowCard(nRow)->GetRoot()->isVisible(); }

    CRewardConfirmUI* m_pDialog = nullptr;
};
} // namespace

TEST_F(RewardConfirmTest, RowsAreCentredAndTheDialogGrowsByTheRowsAfterTheFirst)
{
    // Taken as the heights of the layout before any fill; growth is measured from these and not
    // from the previous fill.
    const float fList = m_pDialog->GetBuiltListHeight();
    const float fPanel = m_pDialog->GetBuiltPanelHeight();
    const struct
    {
        std::vector<int> vRewards;
        int nRows;
    } cases[] = {
        {{}, 0},
        {{1, 0, 500}, 1},
        {{1, 0, 500, 2, 0, 20, 4, 61, 3}, 3},
        {{1, 0, 1, 1, 0, 2, 1, 0, 3, 1, 0, 4, 1, 0, 5}, 5},
        {{1, 0, 1, 1, 0, 2, 1, 0, 3, 1, 0, 4, 1, 0, 5, 1, 0, 6}, 5}, // the sixth is not shown
        {{1, 0, 500, 2}, 0},                                         // not whole triples
    };
    for (const auto& c : cases)
    {
        // The cases have different lengths, so the length tells which one failed.
        SCOPED_TRACE(c.vRewards.size());
        m_pDialog->SetFubenStarRewardParam(c.vRewards);
        EXPECT_EQ(c.nRows, m_pDialog->GetShownCount());
        // The spacer comes first whenever the triples are whole.
        EXPECT_EQ(c.vRewards.size() % 3 == 0 ? c.nRows + 1 : 0, m_pDialog->GetList()->getItemCount());
        // The first row fits the built height and each further one adds a row: 3 rows add 2 row
        // heights, 5 add 4, none or one add nothing. The last case falls back to no growth after a
        // tall one, so growth must not pile up.
        const float fGrowth = c.nRows >= 2 ? (c.nRows - 1) * RowHeight() : 0.0f;
        EXPECT_FLOAT_EQ(fList + fGrowth, ListHeight());
        EXPECT_FLOAT_EQ(fPanel + fGrowth, PanelHeight());
    }

    // Confirm closes it and the built heights come back.
    m_pDialog->SetFubenStarRewardParam({1, 0, 1, 1, 0, 2});
    // The spacer is half of what one row leaves free in the built list. With two rows the list has
    // grown by the second, so the same spacer still centres them.
    EXPECT_FLOAT_EQ((fList - RowHeight()) / 2, m_pDialog->GetList()->getItem(0)->getContentSize().height);
    // Tag 58 is the confirm button.
    Tap(m_pDialog->GetPanel()->getWidgetChildByTag(58));
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_RewardConfirmUI));
    EXPECT_EQ(0, m_pDialog->GetList()->getItemCount());
    EXPECT_FLOAT_EQ(fList, ListHeight());
    EXPECT_FLOAT_EQ(fPanel, PanelHeight());
}

TEST_F(RewardConfirmTest, KindsAreDrawnByTheFillsOwnTable)
{
    // Four triples: card 700, item 61 twice, 40 of kind 6, and kind 99, which none of the fills
    // draws.
    const std::vector<int> vRewards = {2, 700, 1, 3, 61, 2, 6, 0, 40, 99, 0, 0};
    struct SRow
    {
        bool bIcon;
        bool bCard;
        std::string strAmount; // "" when hidden
    };
    const struct
    {
        const char* szFill;
        // Lets the fills run through one loop; the lambdas capture nothing and so convert to plain
        // function pointers. The task fill also takes a task id, fixed to 5.
        void (*fnFill)(CRewardConfirmUI&, const std::vector<int>&);
        std::vector<SRow> vRows;
        bool bTitle;
        bool bSecond;
    } cases[] = {
        {"sign-in",
         [](CRewardConfirmUI& d, const std::vector<int>& v) { d.SetSignParam(v); },
         {{true, false, "x1"}, {true, true, "x2"}, {false, false, ""}, {false, false, ""}},
         false,
         true},
        {"crusade",
         [](CRewardConfirmUI& d, const std::vector<int>& v) { d.SetCrusadeRewardParam(v); },
         {{true, true, "x1"}, {true, true, "x2"}, {false, false, ""}, {false, false, ""}},
         false,
         false},
        {"task",
         [](CRewardConfirmUI& d, const std::vector<int>& v) { d.SetTaskParam(5, v); },
         {{true, false, "x1"}, {true, true, "x2"}, {true, false, "x40"}, {false, false, ""}},
         true,
         false},
    };
    // The order matters: kind 6 is blank in the first two fills and drawn in the third, and the
    // second title has to vanish after the sign-in fill.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.szFill);
        c.fnFill(*m_pDialog, vRewards);
        // A kind that a fill does not draw still takes up a row, with its icon, card and amount
        // hidden.
        ASSERT_EQ(4, m_pDialog->GetShownCount());
        for (int i = 0; i < 4; ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_TRUE(m_pDialog->GetRow(i)->isVisible());
            EXPECT_EQ(c.vRows[i].bIcon, RowCtrl(i, 67)->isVisible());
            EXPECT_EQ(c.vRows[i].bCard, CardShown(i));
            // The text counts only while the control is visible, so an old text left in a hidden
            // one does no harm.
            EXPECT_EQ(c.vRows[i].strAmount, RowCtrl(i, 49)->isVisible() ? TextOf(RowCtrl(i, 49)) : "");
        }
        EXPECT_EQ(c.bTitle, m_pDialog->GetPanel()->getWidgetChildByTag(18)->isVisible());
        EXPECT_EQ(c.bSecond, m_pDialog->GetPanel()->getWidgetChildByTag(71)->isVisible());
    }
    EXPECT_EQ("Task: Win three fights", TextOf(m_pDialog->GetPanel()->getWidgetChildByTag(18)));

    // A task the table lacks leaves the dialog as it was.
    m_pDialog->SetTaskParam(6, {1, 0, 9});
    // Still the 4 rows of the last fill, not the single one given here.
    EXPECT_EQ(4, m_pDialog->GetShownCount());
}
