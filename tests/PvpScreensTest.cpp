/*
 * Drives the arena screens from the outside: state goes in through table rows, the player's
 * numbers, the arena data and dispatched messages, and the outcome is read back from widgets found
 * by numeric tag. Requests are judged by how many messages are queued, refusals by the next
 * prompt, and confirmations by the text id of the message box. The tests share the fixture's fixed
 * clock and five owned cards. Changing the data does not redraw a screen by itself, so a test
 * changes state first and then shows the panel, posts a message or taps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ListView.h"
#include "engine/Text.h"

#include "support/ConsoleCapture.h"
#include "support/PvpScreenFixture.h"
#include "support/TabFixture.h"

#include "UI/arena/PVPDefendUI.h"
#include "UI/arena/PVPFightConfirUI.h"
#include "UI/arena/PVPRankUI.h"
#include "UI/arena/PVPRuleUI.h"
#include "UI/arena/PVPUI.h"
#include "UI/shop/RechargePrompt.h"
#include "arena/PVPRankInfo.h"
#include "arena/TrialCom.h"
#include "core/MsgCenterMgr.h"
#include "player/BattleQueueHelper.h"
#include "player/CardContainer.h"
#include "tables/CardParam.h"
#include "tables/FuncOpenParam.h"
#include "tables/SkillEffect.h"
#include "tables/SkillParam.h"
#include "tables/TableRankReward.h"
#include "tables/ThewBuyParam.h"

// The PvP screens on the repository's layouts: binding, the hub's locks, the challenge list's
// counts, cool-down and purchases, the line-up overlays, the ranking rows and the rules page.

namespace
{
using testsupport::AddTableRecord;

// The player owns the five consecutive ids 700 to 704. The line-up cases spell them out as
// literals, so changing this value means changing those too.
const int FIRST_CARD = 700;
// The fixed game time. Cool-down ends and report ages are given relative to it, so the expected
// texts do not depend on when the tests run.
const unsigned long long NOW = 1700000000ULL;

// Adds five cards and a fixed time to the shared screen fixture, plus short ways to open the
// challenge list, post its messages and reach into ranking rows.
class PvpScreensTest : public PvpScreenFixture
{
protected:
    void SetUp() override
    {
        // The loop below dereferences the player singleton and fills the card table, so the base
        // set-up has to come first.
        PvpScreenFixture::SetUp();
        for (int i = 0; i < 5; ++i)
        {
            // Hero types run from 1 to 5, so no two of the owned cards share one.
            AddTableRecord<CCardParam>(TABLE_CARD, FIRST_CARD + i)->SetHeroType(i + 1);
            CPlayer::m_pInstance->GetCardContainer()->AddCard(FIRST_CARD + i, 3, 2, true,
                                                              EAddCardSource_Default);
        }
        Clock(NOW);
    }
    static CBattleQueueHelper& Queues() { return *CGameLogicMgr::m_pInstance->GetBattleQueueHelper(); }
    // Makes the open challenge list read the arena data again. Tests that change counts or times
    // call this before they look at the texts.
    static void RefRole() { CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("PVPUI_RefRole"); }
    CPVPUI* List()
    {
        m_pUI->ShowPanel(EUIType_PVPUI);
        return m_pUI->FindUI<CPVPUI>(EUIType_PVPUI);
    }
    static void Post(const std::string& strKey, int nValue)
    {
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg(strKey, nValue);
    }
    // The message carries a bare pointer to the by-value copy, which dies when this function
    // returns. A handler has to take what it needs during the dispatch and must not keep the
    // pointer.
    static void PushRow(SPVPRankInfo row)
    {
        CMsgParam param(static_cast<void*>(&row));
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("PVPRank_PushInfoUI", param);
    }
    // Dereferences the panel without a check, so the ranking screen has to be shown before this is
    // called.
    engine::ListView* RankList() { return m_pUI->FindUI<CPVPRankUI>(EUIType_PVPRankUI)->GetList(); }
    // Rows repeat the same tags, so the search starts at one list item instead of at the panel.
    static engine::Widget* RowCtrl(engine::ListView* pList, int nItem, int nTag)
    {
        return FindTag(pList->getItem(nItem), nTag);
    }
};
} // namespace

TEST_F(PvpScreensTest, EveryPvpScreenBindsItsLayout)
{
    // The capture has to exist before the first panel is shown, or messages printed while binding
    // would be missed.
    testsupport::ConsoleCapture console;
    for (EUIType eType :
         {EUIType_PVPUI, EUIType_PVPEnterUI, EUIType_PVPRankUI, EUIType_PVPDefendUI, EUIType_PVPFightConfirUI,
          EUIType_PVPRoleBattleQueueInfoUI, EUIType_PVPRuleUI, EUIType_PVPOverUI})
    {
        SCOPED_TRACE(eType);
        m_pUI->ShowPanelDirect(eType);
        EXPECT_NE(nullptr, m_pUI->GetUI(eType));
    }
    // One default row brings the controls of a ranking row under the same console check as the
    // panels.
    PushRow(SPVPRankInfo());
    // A panel that is not null only proves it was created. Controls that failed to bind are looked
    // for in the console output, so this text must match what the binding code prints.
    EXPECT_EQ(std::string::npos, console.text().find("relating dialog control invalid"));
}

TEST_F(PvpScreensTest, HubLocksByLevelAndLeadsIntoEachMode)
{
    // Level 18 is above 15 but below 20 and 25, so one mode is open and two show the level they
    // need. The label tags do not follow the row order: 520 shows row 6, 521 belongs to row 5 and
    // 522 shows row 7.
    for (const auto& row : {std::make_pair(5, 15), std::make_pair(6, 20), std::make_pair(7, 25)})
        AddTableRecord<CFuncOpenParam>(TABLE_FUNC_OPEN, row.first)->SetOpenLevel(row.second);
    Numbers().SetSlot(CDynamicData::SLOT_LEVEL, 18);
    m_pUI->ShowPanel(EUIType_PVPEnterUI);
    EXPECT_EQ("level 20", TextOf(Ctrl(EUIType_PVPEnterUI, 520)));
    EXPECT_TRUE(Visible(Ctrl(EUIType_PVPEnterUI, 520)));
    EXPECT_FALSE(Visible(Ctrl(EUIType_PVPEnterUI, 521)));
    EXPECT_EQ("level 25", TextOf(Ctrl(EUIType_PVPEnterUI, 522)));

    Tap(Ctrl(EUIType_PVPEnterUI, 91));
    EXPECT_EQ("prompt 63", NextPrompt());
    EXPECT_EQ(0u, Queued());
    // No arena row for the player's points: nothing at all.
    Tap(Ctrl(EUIType_PVPEnterUI, 89));
    EXPECT_EQ("", NextPrompt());
    EXPECT_EQ(0u, Queued());

    // The hub is not shown again after the level changes, so the tap itself has to look at the
    // current level.
    Numbers().SetSlot(CDynamicData::SLOT_LEVEL, 30);
    Tap(Ctrl(EUIType_PVPEnterUI, 91));
    EXPECT_EQ(2u, Queued()); // the link message and 248
    // The crusade: 278 until its state is loaded, then the map.
    Tap(Ctrl(EUIType_PVPEnterUI, 90));
    // The count is cumulative: two messages from the previous tap and two more for the crusade's
    // state.
    EXPECT_EQ(4u, Queued());
    CPlayer::m_pInstance->GetTrialCom()->SetLoaded(true);
    Tap(Ctrl(EUIType_PVPEnterUI, 90));
    // Still four, because a loaded state opens the map without another request.
    EXPECT_EQ(4u, Queued());
    EXPECT_TRUE(Shown(EUIType_CrusadeUI));
}

TEST_F(PvpScreensTest, ChallengeListShowsCountsOpponentsAndTheCoolDown)
{
    // Two bought and four used leave 5 + 2 - 4 = 3 challenges, the "3/5" expected in every case
    // below.
    Pvp().SetVipChallengeCount(2);
    Pvp().SetChallengeCount(4);
    // Ranks are stored from 0, so the 4 given here is shown as "5" at tag 32. The -1 of the next
    // opponent has no place to show and hides tag 35.
    Pvp().AddRole(0, FIRST_CARD, 2, 4, 900, "first", 11);
    Pvp().AddRole(1, FIRST_CARD, 2, -1, 900, "hidden", 12);
    Pvp().SetNewResult(true);
    struct SCase
    {
        long long nRemaining;
        int nVip;
        const char* szText;
        bool bShown;
        bool bClear;
    };
    // 7200 seconds read "120:00", because minutes are not carried into hours. The clear button
    // needs both a running cool-down and VIP level 2. An end time 30 seconds in the past has to
    // look the same as one that has just run out, not like a huge remaining time.
    const SCase cases[] = {
        {7200, 2, "120:00", true, true}, {7200, 1, "120:00", true, false}, {7200, 0, "120:00", true, false},
        {0, 2, "00:00", false, false},   {-30, 2, "00:00", false, false},
    };
    CPVPUI* pList = List();
    ASSERT_NE(nullptr, pList);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nRemaining);
        Numbers().SetSlot(CDynamicData::SLOT_VIP_LEVEL, c.nVip);
        Pvp().SetChallengeTime(static_cast<uint64_t>(static_cast<long long>(NOW) + c.nRemaining));
        RefRole();
        EXPECT_EQ("3/5", TextOf(Ctrl(EUIType_PVPUI, 54)));
        EXPECT_EQ(c.szText, TextOf(Ctrl(EUIType_PVPUI, 56)));
        EXPECT_EQ(c.bShown, Visible(Ctrl(EUIType_PVPUI, 56)));
        EXPECT_EQ(c.bShown, Visible(Ctrl(EUIType_PVPUI, 57)));
        EXPECT_EQ(c.bClear, Visible(Ctrl(EUIType_PVPUI, 58)));
    }
    EXPECT_EQ("5", TextOf(Ctrl(EUIType_PVPUI, 32)));
    EXPECT_TRUE(Visible(Ctrl(EUIType_PVPUI, 29)));
    EXPECT_FALSE(Visible(Ctrl(EUIType_PVPUI, 35))); // a negative rank
    EXPECT_FALSE(Visible(Ctrl(EUIType_PVPUI, 44))); // no third opponent
    EXPECT_TRUE(Visible(Ctrl(EUIType_PVPUI, 2240)));

    // Past 2^31 the cool-down counts down once a second like any other.
    const unsigned long long uLate = 0x80000100ULL;
    Clock(uLate);
    Pvp().SetChallengeTime(uLate + 90);
    RefRole();
    EXPECT_EQ("01:30", TextOf(Ctrl(EUIType_PVPUI, 56)));
    // Both frames pass zero elapsed time and only the game clock moves between them, so the step
    // to "01:29" has to come from the clock and not from summed frame times.
    pList->FrameOnMove(0.0f);
    Clock(uLate + 1);
    pList->FrameOnMove(0.0f);
    EXPECT_EQ("01:29", TextOf(Ctrl(EUIType_PVPUI, 56)));
    EXPECT_TRUE(Visible(Ctrl(EUIType_PVPUI, 56)));
}

TEST_F(PvpScreensTest, BuyingAndClearingAskFirstAndRefuseWhatCannotBeDone)
{
    // The row id matches the VIP level set on the next line, so this player may buy twice a day.
    AddTableRecord<CThewBuyParam>(TABLE_BUY_THEW, 2)->SetBuyPvpNum(2);
    Numbers().SetSlot(CDynamicData::SLOT_VIP_LEVEL, 2);
    ASSERT_NE(nullptr, List());
    struct SCase
    {
        int nBought;
        int nUsed;
        int nRune;
        const char* szPrompt;
        int nBox;
    };
    // The rows follow the order of the checks: daily limit, something to refill, price,
    // confirmation. With one used and one bought there is nothing to refill, and 10 rune is below
    // the price of 20. The confirming case must stay last, because the lines after the loop read
    // and confirm the box it leaves open.
    const SCase cases[] = {
        {2, 4, 100, "prompt 77", 0}, // today's purchases used up
        {0, 0, 100, "prompt 67", 0}, // nothing used
        {1, 1, 100, "prompt 67", 0}, // used no more than bought
        {0, 1, 10, "", 205},         // rune short: the recharge prompt
        {0, 1, 100, "", 208},        // the confirmation
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nBox);
        // Without this, a box left by the previous case would still be reported where 0 is
        // expected.
        m_pBox->Hide();
        Pvp().SetVipChallengeCount(c.nBought);
        Pvp().SetChallengeCount(c.nUsed);
        Numbers().SetSlot(CDynamicData::SLOT_RUNE, c.nRune);
        Tap(Ctrl(EUIType_PVPUI, 55));
        EXPECT_EQ(c.szPrompt, NextPrompt());
        EXPECT_EQ(c.nBox, BoxText());
    }
    EXPECT_NE(std::string::npos, CYesNoPrompt::GetContent().find("buy for 20"));
    m_pBox->ClickConfirm(nullptr, engine::TOUCH_EVENT_ENDED);
    // No earlier line resets the queue, so exactly two messages also shows that none of the
    // refused cases sent anything.
    EXPECT_EQ(2u, Queued());

    // Clearing: no cool-down, rune short, enough rune.
    m_pBox->Hide();
    // An end time equal to the present counts as no cool-down, so the tap gives a prompt and no
    // box.
    Pvp().SetChallengeTime(NOW);
    Tap(Ctrl(EUIType_PVPUI, 58));
    EXPECT_EQ("prompt 68", NextPrompt());
    EXPECT_EQ(0, BoxText());
    Pvp().SetChallengeTime(NOW + 60);
    // 49 and 50 lie on either side of the price: one short leads to the recharge box, the exact
    // amount to the confirmation.
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 49);
    RefRole();
    Tap(Ctrl(EUIType_PVPUI, 58));
    EXPECT_EQ(206, BoxText());
    EXPECT_NE(nullptr, dynamic_cast<CRechargePrompt*>(m_pBox->GetPrompt()));
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 50);
    Tap(Ctrl(EUIType_PVPUI, 58));
    EXPECT_EQ(209, BoxText());
}

TEST_F(PvpScreensTest, ConfirmationBlinksTheEmptySlotsTheLineUpNeeds)
{
    struct SCase
    {
        const char* szWhat;
        std::vector<int> vLineUp;
        std::vector<bool> vMarks;
    };
    // Slot 0 is the leader and slots 1 to 4 are members. With the leader missing only slot 0 is
    // marked, although slot 4 is empty too. With a leader and two members, the last two slots are
    // marked.
    const SCase cases[] = {
        {"empty leader, three members", {0, 701, 702, 703}, {true, false, false, false, false}},
        {"full", {700, 701, 702, 703, 704}, {false, false, false, false, false}},
        {"two members left out", {700, 701, 702}, {false, false, false, true, true}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        Queues().SetBattleQueue(CBattleQueueHelper::PVP_CHALLENGE_INDEX, c.vLineUp);
        // The marks are worked out when the panel is shown, so it is hidden and shown again for
        // each line-up.
        m_pUI->HidePanelDirect(EUIType_PVPFightConfirUI);
        m_pUI->ShowPanelDirect(EUIType_PVPFightConfirUI);
        CUIBase* pConfirm = m_pUI->GetUI(EUIType_PVPFightConfirUI);
        for (int i = 0; i < 5; ++i)
        {
            EXPECT_EQ(c.vMarks[i], Visible(Ctrl(EUIType_PVPFightConfirUI, 1683 + i))) << i;
            // A marked slot must be visible and also be registered for blinking; an unmarked one
            // must be neither.
            EXPECT_EQ(c.vMarks[i], pConfirm->GetBlinkTags().count(1683 + i) == 1) << i;
        }
    }
    EXPECT_EQ("100", TextOf(Ctrl(EUIType_PVPFightConfirUI, 693)));

    // A member slot of an empty line-up: prompt 44, and the confirmation stays.
    Queues().SetBattleQueue(CBattleQueueHelper::PVP_CHALLENGE_INDEX, {});
    Tap(Ctrl(EUIType_PVPFightConfirUI, 193));
    EXPECT_EQ("prompt 44", NextPrompt());
    EXPECT_TRUE(Shown(EUIType_PVPFightConfirUI));
    // The leader slot opens the leader picker over the line-up.
    Tap(Ctrl(EUIType_PVPFightConfirUI, 194));
    EXPECT_TRUE(Shown(EUIType_SetBattleLeaderUI));
    EXPECT_FALSE(Shown(EUIType_PVPFightConfirUI));
    // The picker edits whichever queue is current, so opening it from here has to select the
    // challenge queue.
    EXPECT_EQ(CBattleQueueHelper::PVP_CHALLENGE_INDEX, Queues().GetNowBattleQueueIndex());
}

TEST_F(PvpScreensTest, DefenceNamesTheLeadersSkillThroughThreeTables)
{
    Queues().SetBattleQueue(CBattleQueueHelper::PVP_DEFENCE_INDEX, {FIRST_CARD});
    m_pUI->ShowPanelDirect(EUIType_PVPDefendUI);
    CPVPDefendUI* pDefend = m_pUI->FindUI<CPVPDefendUI>(EUIType_PVPDefendUI);
    ASSERT_NE(nullptr, pDefend);
    engine::Widget* pText = Ctrl(EUIType_PVPDefendUI, 160);
    // The name is reached from card to skill to skill effect: 700 leads to 50, then 60, then
    // "Blaze". Card 701 breaks at the last step, 702 at the skill, and 999 has no card row.
    AddTableRecord<CCardParam>(TABLE_CARD, FIRST_CARD)->SetSkill1(50);
    AddTableRecord<CCardParam>(TABLE_CARD, FIRST_CARD + 1)->SetSkill1(51);
    AddTableRecord<CCardParam>(TABLE_CARD, FIRST_CARD + 2)->SetSkill1(52);
    AddTableRecord<CSkillParam>(TABLE_SKILL, 50)->SetSkillEffectId(60);
    AddTableRecord<CSkillParam>(TABLE_SKILL, 51)->SetSkillEffectId(61); // no presentation 61
    AddTableRecord<CSkillEffect>(TABLE_SKILL_EFFECT, 60)->SetName("Blaze");
    struct SCase
    {
        int nCardId;
        const char* szBefore;
        const char* szAfter;
    };
    const SCase cases[] = {
        {FIRST_CARD, "-", "Blaze"},
        {FIRST_CARD + 1, "-", ""},  // the presentation missing empties the text
        {FIRST_CARD + 2, "-", "-"}, // the skill missing leaves it
        {999, "-", "-"},            // the card missing leaves it
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nCardId);
        // The placeholder tells a text that was left alone, still "-", from one that was emptied.
        static_cast<engine::Text*>(pText)->setString(c.szBefore);
        pDefend->SetLeadSkill(c.nCardId);
        EXPECT_EQ(c.szAfter, TextOf(pText));
    }
}

TEST_F(PvpScreensTest, RankingRowsArePooledAndReportsShowArrowsAndAges)
{
    m_pUI->ShowPanelDirect(EUIType_PVPRankUI);
    CPVPRankUI* pRank = m_pUI->FindUI<CPVPRankUI>(EUIType_PVPRankUI);
    ASSERT_NE(nullptr, pRank);
    // Mode 1 lists fight reports and mode 0 the ranking. The mode is set before rows are pushed,
    // because it decides which of a row's controls are shown.
    Post("PVPRank_SetUIType", 1);
    EXPECT_FALSE(Visible(Ctrl(EUIType_PVPRankUI, 98)));
    EXPECT_TRUE(Visible(Ctrl(EUIType_PVPRankUI, 121)));

    struct SCase
    {
        bool bAttacker;
        bool bWon;
        int nChange;
        unsigned long long uAge;
        bool bArrows;
        const char* szAge;
    };
    // Ages are cut to whole units with a minimum of one minute: 59 seconds give 1 minute and 90000
    // / 86400 gives 1 day. The arrows need the attacking side to have won, so they appear for a
    // won attack or a lost defence. A won attack with a change below 0 hides them again.
    const SCase cases[] = {
        {true, true, 0, 59, true, "1 minutes"},      // attacked, won, same rank
        {true, true, -1, 3600, false, "1 hours"},    // attacked, won, a change below 0
        {true, false, 2, 90000, false, "1 days"},    // attacked and lost
        {false, true, 0, 7200, false, "2 hours"},    // defended and won
        {false, false, -3, 600, true, "10 minutes"}, // defended and lost
    };
    // The same five rows are pushed twice with a clearing before each round. Without reuse the
    // second round would bring the row count to ten.
    for (int nRefill = 0; nRefill < 2; ++nRefill)
    {
        CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("PVPRank_ClearAllInfoUI");
        for (const SCase& c : cases)
        {
            SPVPRankInfo row;
            row.nHeadCardId = FIRST_CARD;
            row.strName = "rival";
            row.byAttacker = c.bAttacker ? 1 : 0;
            row.byWon = c.bWon ? 1 : 0;
            row.nRankChange = c.nChange;
            row.byRankUp = c.nChange > 0 ? 1 : 0;
            row.uTime = NOW - c.uAge;
            PushRow(row);
        }
    }
    // The second fill took the rows the clearing freed.
    EXPECT_EQ(5, pRank->GetRowCount());
    ASSERT_EQ(5, RankList()->getItemCount());
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        const SCase& c = cases[i];
        EXPECT_EQ(c.szAge, TextOf(RowCtrl(RankList(), i, 132)));
        EXPECT_EQ(c.bArrows, Visible(RowCtrl(RankList(), i, 1047)));
        EXPECT_EQ(c.bArrows && c.nChange > 0, Visible(RowCtrl(RankList(), i, 125)));
        EXPECT_EQ(c.bWon, Visible(RowCtrl(RankList(), i, 124)));
        EXPECT_FALSE(Visible(RowCtrl(RankList(), i, 1239)));
    }
    EXPECT_EQ("-3", TextOf(RowCtrl(RankList(), 4, 1047)));

    // The ranking mode shows rank and power instead.
    Post("PVPRank_SetUIType", 0);
    // Ranks arrive counted from 0 and are shown from 1, so 6 reads "7" here and the pushed row's 0
    // reads "1".
    Post("PVPRank_SetMyRank", 6);
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("PVPRank_ClearAllInfoUI");
    SPVPRankInfo top;
    top.nRank = 0;
    top.nFight = 4321;
    PushRow(top);
    EXPECT_EQ("7", TextOf(Ctrl(EUIType_PVPRankUI, 102)));
    EXPECT_EQ("1", TextOf(RowCtrl(RankList(), 0, 127)));
    EXPECT_EQ("4321", TextOf(RowCtrl(RankList(), 0, 1239)));
    // This row served as a report before, so reuse has to hide the age it was showing.
    EXPECT_FALSE(Visible(RowCtrl(RankList(), 0, 132)));
    // The list was cleared and holds one pushed row, yet the count stays at five: it covers the
    // rows kept for reuse as well.
    EXPECT_EQ(5, pRank->GetRowCount());
}

TEST_F(PvpScreensTest, RulesListTheRewardsOfTheRanksTheTableHas)
{
    // The first row of strings names the columns. release() gives up ownership, so the table
    // passed in is not freed by the test.
    CTableDataMgr::m_pInstance->CreateTable(
        TABLE_RANK_REWARD, testsupport::ReadTabRows<CTableRankReward>(
                               {
                                   {"id", "type", "top", "behind", "prizetype", "jjcmoney", "prize3"},
                                   {"1", "6", "1", "1", "6", "300", "30"},
                                   {"2", "6", "2", "2", "6", "200", "20"},
                                   {"3", "6", "3", "3", "6", "100", "10"},
                               })
                               .release());
    // Both ranks count from 0: rank 1 is second place and falls in the "2-2" row, and the top rank
    // 0 is shown as "1". They are set before the panel opens, since it is filled while being
    // shown.
    Pvp().SetMyRank(1);
    Pvp().SetTopRank(0);
    m_pUI->ShowPanelDirect(EUIType_PVPRuleUI);
    CPVPRuleUI* pRules = m_pUI->FindUI<CPVPRuleUI>(EUIType_PVPRuleUI);
    ASSERT_NE(nullptr, pRules);
    EXPECT_EQ(3, pRules->GetRewardRowCount());
    auto* pList = dynamic_cast<engine::ListView*>(Ctrl(EUIType_PVPRuleUI, 688));
    ASSERT_NE(nullptr, pList);
    ASSERT_EQ(3, pList->getItemCount());
    // The third item shows the third table row: 10 from the prize3 column and 100 from jjcmoney.
    EXPECT_EQ("rank 3", TextOf(RowCtrl(pList, 2, 428)));
    EXPECT_EQ("10", TextOf(RowCtrl(pList, 2, 425)));
    EXPECT_EQ("100", TextOf(RowCtrl(pList, 2, 423)));
    EXPECT_EQ("1", TextOf(Ctrl(EUIType_PVPRuleUI, 405)));
    EXPECT_EQ("#2 in 2-2", TextOf(Ctrl(EUIType_PVPRuleUI, 385)));
    EXPECT_EQ("20", TextOf(Ctrl(EUIType_PVPRuleUI, 396)));
    EXPECT_EQ("200", TextOf(Ctrl(EUIType_PVPRuleUI, 397)));
}
