/*
 * Drives the tournament state and its screens by handing byte bodies to the reply functions,
 * tapping widgets by tag number, and reading back label texts, visibility and the length of the
 * send queue. The fixture fills the tables and sets level and clock first, because the tournament
 * follows from the level and the boss from the weekday. A test then changes one of these and looks
 * again. Replies write into the player's tournament manager, and the pages, the confirmation and
 * the continue panel show what it holds, so the order of replies, taps and checks within a test
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ListView.h"

#include "devserver/BodyBuilder.h"
#include "support/ArenaScreenFixture.h"
#include "support/UtcZone.h"

#include "UI/arena/FinalConfirmUI.h"
#include "UI/arena/FinalContinueUI.h"
#include "UI/arena/FinalRankBaseUI.h"
#include "UI/arena/FinalUI.h"
#include "UI/framework/PromptHelper.h"
#include "arena/ArenaHandle.h"
#include "arena/FinalMgr.h"
#include "core/TimeMgr.h"
#include "player/BattleQueueHelper.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/FinalData.h"
#include "tables/Prompt.h"
#include "tables/TextConfig.h"

// The tournament state over its table and the tournament screens on the repository's
// layouts: the rank page from reply 30181, the detail rows of 30182, the pages, the
// confirmation and the continue panel.

namespace
{
using testsupport::AddTableRecord;
using testsupport::Body;
using Bytes = std::vector<unsigned char>;

// The seven boss cards take the consecutive ids 700 to 706, so the boss of day index i is BOSS +
// i.
const int BOSS = 700;
// Noon of Sunday 2024-06-02 and of the days after it, UTC.
const long long SUNDAY_NOON = 1717329600;
const long long DAY = 86400;

// Every test starts at level 12 on a Monday, which means row 1 and boss 700, with three entries a
// day and none used.
class FinalScreensTest : public ArenaScreenFixture
{
protected:
    void SetUp() override
    {
        ArenaScreenFixture::SetUp();
        for (const auto& screen : {std::make_pair(EUIType_FinalUI, "FinalUI"),
                                   std::make_pair(EUIType_FinalRankItem, "FinalRankItem"),
                                   std::make_pair(EUIType_FinalConfirmUI, "FinalConfirmUI"),
                                   std::make_pair(EUIType_FinalContinueUI, "FinalContinueUI")})
            UseLayout(screen.first, screen.second);
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        Config(EConfig_FinalEntriesDay, "3");
        for (int nBoss = BOSS; nBoss < BOSS + 7; ++nBoss)
        {
            CCardParam* pBoss = AddTableRecord<CCardParam>(TABLE_CARD, nBoss);
            pBoss->SetHeroType(nBoss);
            // The names count from one: card 700 is "boss1" and card 706 is "boss7".
            pBoss->SetName("boss" + std::to_string(nBoss - BOSS + 1));
        }
        // Rows in level order: 10 to 19, then 20 up; the second has three bosses only.
        Row(1, 10, 19, 7);
        // A top level of 0 means no upper bound, so level 500 still falls in this row. Day indexes
        // 3 to 6 stay without a boss.
        Row(2, 20, 0, 3);
        for (const auto& text : {std::make_pair(82, "Lv.%d"), std::make_pair(95, "%d rune or %d gold")})
            AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, text.first)->SetText(text.second);
        // Each prompt's text carries its own id, so the text a test reads from LastPrompt tells
        // which prompt was raised.
        for (EPrompt eId : {EPrompt_TourContinueRune, EPrompt_GoldShort, EPrompt_TourEntryCheck,
                            EPrompt_EntryCheck, EPrompt_LineUpEmpty})
        {
            CPrompt* pPrompt = AddTableRecord<CPrompt>(TABLE_PROMPT, eId);
            pPrompt->SetInfo("prompt " + std::to_string(static_cast<int>(eId)));
            pPrompt->SetType(PROMPT_TYPE_NOTICE);
        }
        Numbers().SetSlot(CDynamicData::SLOT_LEVEL, 12);
        At(SUNDAY_NOON + DAY); // a Monday
    }
    void TearDown() override
    {
        CFinalUI::ReleaseTemplate();
        ArenaScreenFixture::TearDown();
    }

    // Both rows share one continue price, 20 runes or 5000 gold. Boss slots from nBosses on are
    // left unset, and looking one up gives 0.
    static void Row(int nId, int nMin, int nMax, int nBosses)
    {
        CFinalData* pRow = AddTableRecord<CFinalData>(TABLE_FINAL, nId);
        pRow->SetMinLevel(nMin);
        pRow->SetMaxLevel(nMax);
        pRow->SetContinueRune(20);
        pRow->SetContinueMoney(5000);
        for (int i = 0; i < nBosses; ++i)
            pRow->SetBoss(i, BOSS + i);
    }
    // May be called again within a test to move to another day. UpdateTime follows the new offset
    // so that later weekday lookups work from it.
    static void At(long long nTime)
    {
        CTimeMgr* pClock = CGameLogicMgr::m_pInstance->GetTimeMgr();
        pClock->SetTimeOffset(static_cast<unsigned long long>(nTime));
        pClock->UpdateTime();
    }
    static CFinalMgr& Final() { return *CPlayer::m_pInstance->GetFinalMgr(); }
    // Reply 30181 through its reply function.
    static bool FinalInit(const Bytes& body)
    {
        // The reply function is handed a writable pointer, which the const body cannot give.
        Bytes copy = body;
        return CArenaHandle::ReceiveFinalInit(30181, 0, 0, 0, copy.data(),
                                              static_cast<unsigned short>(copy.size()));
    }
    // The weekday checks hold only in UTC: in a zone 14 hours ahead, Sunday noon would already be
    // Monday 02:00 and pick the first boss instead of the seventh.
    testsupport::CUtcZone m_utc;
};
} // namespace

TEST_F(FinalScreensTest, TournamentOfTheLevelBossOfTheDayAndTheEntryCheck)
{
    struct SLevel
    {
        int nLevel;
        int nFinalId;
    };
    // The band's ends, a row without a top, and a level below the lowest row.
    for (const SLevel& c : {SLevel{10, 1}, SLevel{19, 1}, SLevel{20, 2}, SLevel{500, 2}, SLevel{9, -1}})
    {
        Numbers().SetSlot(CDynamicData::SLOT_LEVEL, c.nLevel);
        EXPECT_EQ(c.nFinalId, Final().GetFinalId()) << c.nLevel;
    }
    // The loop ends on level 9, below the lowest row, so the check refuses for want of a
    // tournament.
    EXPECT_FALSE(Final().EnterFinalCheck());
    EXPECT_EQ("prompt 40", LastPrompt());

    // Monday is the first boss, Sunday the seventh; the three-boss row has none on Thursday.
    At(SUNDAY_NOON + DAY);
    EXPECT_EQ(BOSS, Final().GetBossId(1));
    At(SUNDAY_NOON);
    // Sunday comes last in the boss list, at index 6, which gives 700 + 6 = 706. Row 2 has nothing
    // at that index and tournament 9 has no row; both lookups give 0.
    EXPECT_EQ(BOSS + 6, Final().GetBossId(1));
    EXPECT_EQ(0, Final().GetBossId(2));
    EXPECT_EQ(0, Final().GetBossId(9));
    At(SUNDAY_NOON + 4 * DAY);
    // Four days after Sunday is Thursday, index 3. Level 25 selects row 2, whose bosses end at
    // index 2, so entry is refused although a tournament exists.
    Numbers().SetSlot(CDynamicData::SLOT_LEVEL, 25);
    EXPECT_FALSE(Final().EnterFinalCheck());
    EXPECT_EQ("", LastPrompt());
    // Back in row 1 the same Thursday has boss 703, so the check passes.
    Numbers().SetSlot(CDynamicData::SLOT_LEVEL, 12);
    EXPECT_TRUE(Final().EnterFinalCheck());
    // Entries used up give prompt 28 even with a tournament and a boss.
    Numbers().SetSlot(CDynamicData::SLOT_FINAL_ENTRIES, 3);
    EXPECT_FALSE(Final().EnterFinalCheck());
    EXPECT_EQ("prompt 28", LastPrompt());

    Final().m_nTotalHurt = 5;
    Final().Reset();
    EXPECT_EQ(0, Final().m_nTotalHurt);
}

TEST_F(FinalScreensTest, RankPageFromTheReply)
{
    // Every tournament screen binds its layout.
    testing::internal::CaptureStdout();
    // The capture is already running here, because a control that fails to bind is reported on
    // stdout while the screens are made and shown.
    m_pUI->CreateFinalContinueUI();
    m_pUI->ShowPanelDirect(EUIType_FinalContinueUI);
    m_pUI->ShowPanelDirect(EUIType_FinalConfirmUI);
    // The body holds the tournament, the rank counted from 0, the own damage and the figure shown
    // at 782, then pairs of name and damage. No count precedes the pairs.
    const bool bTaken = FinalInit(Body().Ints({1, 4, 0, 900}).Text("ann").I(900).Text("bob").I(300));
    const std::string strOut = testing::internal::GetCapturedStdout();
    // Checked only once the capture has ended, so that leaving the test early cannot leave stdout
    // captured.
    ASSERT_TRUE(bTaken);
    EXPECT_EQ(std::string::npos, strOut.find("relating dialog control invalid")) << strOut;
    auto* pFinal = m_pUI->FindUI<CFinalUI>(EUIType_FinalUI);
    ASSERT_NE(nullptr, pFinal);
    EXPECT_EQ(FinalPageItem_Rank, pFinal->GetPageItem());
    EXPECT_TRUE(Visible(Ctrl(EUIType_FinalUI, 447)));
    EXPECT_FALSE(Visible(Ctrl(EUIType_FinalUI, 502)));
    EXPECT_EQ("boss1", TextOf(Ctrl(EUIType_FinalUI, 449)));
    // Own damage 0: no rank.
    EXPECT_EQ("-", TextOf(Ctrl(EUIType_FinalUI, 489)));
    EXPECT_EQ("me", TextOf(Ctrl(EUIType_FinalUI, 488)));
    EXPECT_EQ("3", TextOf(Ctrl(EUIType_FinalUI, 491)));
    EXPECT_EQ("900", TextOf(Ctrl(EUIType_FinalUI, 782)));
    // Two names: ranks 1 to 10 with "-" below them.
    EXPECT_EQ("ann", TextOf(Ctrl(EUIType_FinalUI, 458)));
    // A rank row takes three tags from 457 on: rank, name, damage. The second row's damage is 457
    // + 3 + 2 = 462, and the tenth row's rank is 457 + 27 = 484.
    EXPECT_EQ("300", TextOf(Ctrl(EUIType_FinalUI, 462)));
    EXPECT_EQ("10", TextOf(Ctrl(EUIType_FinalUI, 484)));
    EXPECT_EQ("-", TextOf(Ctrl(EUIType_FinalUI, 485)));
    EXPECT_EQ("-", TextOf(Ctrl(EUIType_FinalUI, 464)));

    // With damage the own rank counts from 1; the damage so far is kept.
    ASSERT_TRUE(FinalInit(Body().Ints({1, 4, 250, 900})));
    EXPECT_EQ("5", TextOf(Ctrl(EUIType_FinalUI, 489)));
    // This is the base for the next fight: the continue panel's total is these 250 plus the damage
    // of that fight.
    EXPECT_EQ(250, Final().m_nTotalHurt);
    // A tournament the table lacks leaves the screen reset.
    ASSERT_TRUE(FinalInit(Body().Ints({9, 4, 250, 900})));
    EXPECT_FALSE(Visible(Ctrl(EUIType_FinalUI, 447)));
    // The reply is still accepted. A reset label holds a space, unlike the "-" of a filled page
    // whose player has no rank.
    EXPECT_EQ(" ", TextOf(Ctrl(EUIType_FinalUI, 489)));
}

TEST_F(FinalScreensTest, DetailRowsAndPages)
{
    ASSERT_TRUE(FinalInit(Body().Ints({1, 0, 10, 10})));
    auto* pFinal = m_pUI->FindUI<CFinalUI>(EUIType_FinalUI);
    ASSERT_NE(nullptr, pFinal);
    Tap(Ctrl(EUIType_FinalUI, 451));
    EXPECT_EQ(FinalPageItem_Description, pFinal->GetPageItem());
    EXPECT_TRUE(Visible(Ctrl(EUIType_FinalUI, 503)));
    EXPECT_TRUE(Visible(Ctrl(EUIType_FinalUI, 502)));
    EXPECT_TRUE(Ctrl(EUIType_FinalUI, 451)->isHighlighted());
    EXPECT_FALSE(Visible(Ctrl(EUIType_FinalUI, 447)));

    // The top-rank button asks for the detail; eleven rows show ten.
    const size_t nQueued = Queued();
    Tap(Ctrl(EUIType_FinalUI, 453));
    // One request adds two entries to the queue, the link check and the request itself.
    EXPECT_EQ(nQueued + 2, Queued());
    Body detail;
    detail.I(0);
    for (int i = 0; i < 11; ++i)
    {
        detail.Text("p" + std::to_string(i)).Ints({30 + i, 1000 - i, 5000});
        // Five pairs of card id and level. Only the first is filled, so cell 0 shows "Lv.7" and
        // cell 1, with id 0, stays hidden.
        detail.Ints({BOSS, 7, 0, 0, 0, 0, 0, 0, 0, 0});
    }
    Bytes body = detail;
    ASSERT_TRUE(CArenaHandle::ReceiveFinalTopDetailInit(30182, 0, 0, 0, body.data(),
                                                        static_cast<unsigned short>(body.size())));
    EXPECT_EQ(FinalPageItem_TopRank, pFinal->GetPageItem());
    auto* pList = dynamic_cast<engine::ListView*>(Ctrl(EUIType_FinalUI, 548));
    ASSERT_NE(nullptr, pList);
    EXPECT_EQ(10u, pList->getItems().size());
    // Index 9 is the last row shown: rank 10, name "p9", level 30 + 9 = 39. The eleventh entry,
    // "p10", gets no row.
    CFinalRankBaseUI* pRow = pFinal->GetRankRow(9);
    ASSERT_NE(nullptr, pRow);
    EXPECT_EQ("10", TextOf(FindTag(pRow->GetRootWidget(), 557)));
    EXPECT_EQ("p9", TextOf(FindTag(pRow->GetRootWidget(), 554)));
    EXPECT_EQ("Lv.39", TextOf(FindTag(pRow->GetRootWidget(), 555)));
    EXPECT_TRUE(Visible(pRow->GetCell(0).pHeadAnchor));
    EXPECT_EQ("Lv.7", TextOf(pRow->GetCell(0).pLevel));
    EXPECT_FALSE(Visible(pRow->GetCell(1).pHeadAnchor));

    // Hiding forgets the page; the same page again changes nothing.
    pFinal->ShowPageItem(FinalPageItem_TopRank);
    EXPECT_TRUE(Visible(Ctrl(EUIType_FinalUI, 547)));
    m_pUI->HidePanelDirect(EUIType_FinalUI);
    EXPECT_EQ(FinalPageItem_None, pFinal->GetPageItem());
}

TEST_F(FinalScreensTest, StartConfirmationAndContinuePanel)
{
    ASSERT_TRUE(FinalInit(Body().Ints({1, 0, 10, 10})));
    CBattleQueueHelper* pQueues = CGameLogicMgr::m_pInstance->GetBattleQueueHelper();
    pQueues->SetBattleQueue(2, {BOSS});
    // Only line-up 2 has cards, so with 4 in use the start button must refuse.
    pQueues->SetNowBattleQueueIndex(4);
    // An empty line-up: prompt 45.
    Tap(Ctrl(EUIType_FinalUI, 494));
    EXPECT_EQ("prompt 45", LastPrompt());
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_FinalConfirmUI));
    // The confirmation opened on a line-up outside 1 to 10 moves to the next one with cards.
    pQueues->SetNowBattleQueueIndex(2);
    Tap(Ctrl(EUIType_FinalUI, 494));
    ASSERT_TRUE(m_pUI->IsVisible(EUIType_FinalConfirmUI));
    EXPECT_EQ("boss1", TextOf(Ctrl(EUIType_FinalConfirmUI, 243)));
    EXPECT_EQ("2", TextOf(Ctrl(EUIType_FinalConfirmUI, 5871)));
    const size_t nQueued = Queued();
    Tap(Ctrl(EUIType_FinalConfirmUI, 259));
    EXPECT_EQ(nQueued + 2, Queued());

    // The continue panel: the damages, the price, then the payment checks.
    CFinalContinueUI* pContinue = m_pUI->CreateFinalContinueUI();
    ASSERT_NE(nullptr, pContinue);
    // No fight has run, so its results are set by hand, before the panel is shown. The panel
    // prints both damages as they stand; it does not add 700 to the 1700.
    Final().m_nCurHurt = 700;
    Final().m_nTotalHurt = 1700;
    Final().m_nContinueNum = 2;
    m_pUI->ShowPanelDirect(EUIType_FinalContinueUI);
    EXPECT_EQ("700", TextOf(Ctrl(EUIType_FinalContinueUI, 75)));
    EXPECT_EQ("1700", TextOf(Ctrl(EUIType_FinalContinueUI, 76)));
    EXPECT_EQ("20 rune or 5000 gold", TextOf(Ctrl(EUIType_FinalContinueUI, 78)));
    EXPECT_EQ("2", TextOf(Ctrl(EUIType_FinalContinueUI, 80)));
    // Each currency is one short of its price. Button 30 pays in runes and button 31 in gold, and
    // each refusal has its own prompt.
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 19);
    Numbers().SetGold(4999);
    Tap(Ctrl(EUIType_FinalContinueUI, 30));
    EXPECT_EQ("prompt 7", LastPrompt());
    Tap(Ctrl(EUIType_FinalContinueUI, 31));
    EXPECT_EQ("prompt 17", LastPrompt());
    // The two refused payments queued nothing: the count is still the confirmation's two entries.
    // The panel stays open for another try.
    EXPECT_EQ(nQueued + 2, Queued());
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_FinalContinueUI));
    // Exactly the price is enough, and the gold, still at 4999, does not matter to a rune payment.
    // The panel closes on sending, before any reply has come.
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 20);
    Tap(Ctrl(EUIType_FinalContinueUI, 30));
    EXPECT_EQ(nQueued + 4, Queued());
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_FinalContinueUI));
}
