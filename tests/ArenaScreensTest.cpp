/*
 * Drives the arena screens without a game server. A test fills the arena, fight, table and line-up
 * state, or hands a reply body straight to the arena handler, and then reads the shown panel's
 * controls by tag. Slides and banners advance as the Director is stepped, so a check on a position
 * belongs to a definite elapsed time. Records and ranks have to be in place before the panel is
 * shown or its effect is created, and the tests show a panel again after changing them. Sending is
 * judged by how far the request queue grows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ListView.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"

#include "support/ArenaScreenFixture.h"

#include "UI/arena/ArenaBattleCardUI.h"
#include "UI/arena/ArenaConfirmUI.h"
#include "UI/arena/ArenaLeaguePromoteUI.h"
#include "UI/arena/ArenaLeagueRankBaseUI.h"
#include "UI/arena/ArenaLeagueRankBattleQueueUI.h"
#include "UI/arena/ArenaLeagueRankUI.h"
#include "UI/arena/ArenaLeagueUI.h"
#include "UI/arena/ArenaParticipantAnswerUI.h"
#include "UI/arena/ArenaParticipantBaseUI.h"
#include "UI/arena/ArenaParticipantUI.h"
#include "UI/arena/ArenaRaceRowUI.h"
#include "UI/arena/ArenaRoundRankBaseUI.h"
#include "UI/arena/ArenaRoundRankUI.h"
#include "UI/framework/PromptHelper.h"
#include "arena/ArenaHandle.h"
#include "arena/ArenaHelper.h"
#include "battle/BattleHelper.h"
#include "core/ObjectPoolMgr.h"
#include "player/BattleQueueHelper.h"
#include "devserver/BodyBuilder.h"
#include "tables/ArenaData.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/Prompt.h"
#include "tables/TableArenaData.h"
#include "tables/TextConfig.h"

// The arena screens on the repository's layouts: binding, the answer panel's slides in
// scheduler time, the round ranking, the confirmation, the league ranking, the promotion and
// the league overview.

namespace
{
using testsupport::AddTableRecord;
using testsupport::Body;
using Bytes = std::vector<unsigned char>;

// Id shared by the card table record, the line-ups and the participants' cards, so that a lookup
// by any of them finds the same record.
const int CARD = 700;
// Waiting answer slots start at this x plus 50 per place, and leaving slots travel this far to the
// left.
const float DESIGN_WIDTH = 640.0f;

// Adds to the arena fixture what these screens read: one card record, the text templates and short
// helpers for participants and scheduler time.
class ArenaScreensTest : public ArenaScreenFixture
{
protected:
    void SetUp() override
    {
        ArenaScreenFixture::SetUp();
        // Created without a server address or Init, so nothing here waits for a reply; the tests
        // look only at Queued().
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        AddTableRecord<CCardParam>(TABLE_CARD, CARD)->SetHeroType(1);
        // The expected strings below come from these templates, so their placeholders must fit the
        // arguments: 78 turns rank 4 into "was 4", 79 turns 5.0 into "5.0 s", and 131 takes a
        // string and then a number, as in "hall4 #3".
        for (const auto& text :
             {std::make_pair(78, "was %d"), std::make_pair(79, "%.1f s"), std::make_pair(97, "%s passed"),
              std::make_pair(131, "%s #%d"), std::make_pair(168, "result"), std::make_pair(169, "up"),
              std::make_pair(170, "down")})
            AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, text.first)->SetText(text.second);
    }

    // Holds the round index and round count, which decide whose records are ranked and whether a
    // round is the last one.
    static CBattleHelper& Fight() { return *CPlayer::m_pInstance->GetBattleHelper(); }
    // Scheduler time in steps of 50 ms.
    static void Run(float fSeconds)
    {
        // Adding 0.5 before the cast rounds to the nearest step count, since a float quotient just
        // below a whole number would lose a step: 2.95 s gives 59 steps, 0.15 s gives 3.
        for (int i = 0; i < static_cast<int>(fSeconds / 0.05f + 0.5f); ++i)
            engine::Director::getInstance()->step(0.05f);
    }
    // Participant at list position nPos with the index and a record of round 0, if any.
    static CArenaPlayer* Participant(int nPos, int nIndex, int nAnswers = 0, int nTime = 0, int nRight = 0)
    {
        CArenaPlayer* pPlayer = Arena().CreateArenaPlayer(nPos);
        // The index identifies the participant, while the list position may change when a ranking
        // sorts the list. Index 9 is the player in these tests.
        pPlayer->m_nIndex = nIndex;
        pPlayer->m_strName = "p" + std::to_string(nIndex);
        pPlayer->SetArenaCard(0, CARD, 10, 2);
        pPlayer->m_bCardKnown = true;
        // With no answers no record is pushed, which the answer panel treats as having passed the
        // round. Times are in hundredths of a second: 1230 means 12.3 s.
        if (nAnswers > 0)
            pPlayer->PushArenaAnswer(0, nAnswers, nTime, nRight);
        return pPlayer;
    }
};
} // namespace

// Shows each listed screen once and expects no line about a missing control while it binds to its
// layout.
TEST_F(ArenaScreensTest, EveryArenaScreenBindsItsLayout)
{
    // Ten participants with records fill every row of the participant and round ranking lists.
    for (int i = 0; i < 10; ++i)
        Participant(i, i, 3, 100 * (i + 1), 1);
    Fight().SetRoundCount(3);
    // One entry each gives the league ranking and the promotion list a row to show.
    Arena().AddArenaRankData(5, 10, "r", 0);
    Arena().SetPromoteRankData(5, 0, "r", 10);
    for (EUIType eType :
         {EUIType_ArenaParticipantUI, EUIType_ArenaRoundRankUI, EUIType_ArenaBattleCardUI,
          EUIType_ArenaConfirmUI, EUIType_ArenaParticipantAnswerUI, EUIType_ArenaLeaguePromoteUI,
          EUIType_ArenaLeagueUI, EUIType_ArenaLeagueRankUI, EUIType_ArenaLeagueRankBattleQueueUI})
    {
        // The loop body is shared by all the screens, so the trace tells which type a failure
        // belongs to.
        SCOPED_TRACE(eType);
        EXPECT_EQ(0, MissingCtrlLines(
                         [&]
                         {
                             m_pUI->ShowPanelDirect(eType);
                             // ShowLeagueInfo is called inside the measured action, so the
                             // controls it looks up are counted along with those of the panel
                             // itself.
                             if (auto* pRank = m_pUI->FindUI<CArenaLeagueRankUI>(eType))
                                 pRank->ShowLeagueInfo();
                         }));
        EXPECT_NE(nullptr, m_pUI->GetUI(eType));
    }
}

// Follows one timeline from the creation of the effect, with checks at 2.95, 4.05, 4.9, 5.5 and
// 6.5 s, and then repeats the effect with nobody answering.
TEST_F(ArenaScreensTest, AnswersSlideInOneAfterAnotherAndOutAfterThePlayersAnswer)
{
    // Three others answer; six have passed the round (no record).
    Participant(0, 0, 4, 1230, 3);
    // The times 1230, 500 and 900 are deliberately not in index order, so the slots can only be
    // right if the effect sorts by time: index 1, then 2, then 0.
    Participant(1, 1, 2, 500, 1);
    Participant(2, 2, 6, 900, 6);
    for (int i = 3; i < 9; ++i)
        Participant(i, i);
    // The player has no record yet either, but must not count as passed: the marks checked below
    // hold 3 to 8 and not 9.
    Participant(9, 9);
    // Has to match the round under which Participant stores its records, which is 0.
    Fight().SetRoundIndex(0);
    m_pUI->ShowPanelDirect(EUIType_ArenaParticipantAnswerUI);
    auto* pPanel = m_pUI->FindUI<CArenaParticipantAnswerUI>(EUIType_ArenaParticipantAnswerUI);
    ASSERT_NE(nullptr, pPanel);
    engine::Widget* pSlot[3] = {Ctrl(EUIType_ArenaParticipantAnswerUI, 900),
                                Ctrl(EUIType_ArenaParticipantAnswerUI, 905),
                                Ctrl(EUIType_ArenaParticipantAnswerUI, 909)};
    // Resting x of the three slots in the layout, where a slide in ends and from which the slide
    // out is measured.
    const float fLayoutX[3] = {10.0f, 80.0f, 150.0f};

    Arena().CreateArenaAnswerEffect();
    EXPECT_EQ(3, pPanel->GetSlideCount());
    EXPECT_EQ((std::set<int>{3, 4, 5, 6, 7, 8}), Arena().GetPassedMark());
    // Ordered by time: 5.0 s, 9.0 s, 12.3 s.
    for (int k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(DESIGN_WIDTH + 50.0f * k, pSlot[k]->getPositionX());
    // One step short of 3 s, so the first slot must still be at its starting x of 640.
    Run(2.95f);
    EXPECT_FLOAT_EQ(DESIGN_WIDTH, pSlot[0]->getPositionX());
    Run(1.1f); // 4.05 s: the first has arrived, the second is under way, the third waits
    EXPECT_FLOAT_EQ(fLayoutX[0], pSlot[0]->getPositionX());
    EXPECT_TRUE(Visible(Ctrl(EUIType_ArenaParticipantAnswerUI, 937)));
    // The second slot started at 690, so any smaller x proves that it is moving.
    EXPECT_LT(pSlot[1]->getPositionX(), DESIGN_WIDTH + 50.0f);
    EXPECT_FLOAT_EQ(DESIGN_WIDTH + 100.0f, pSlot[2]->getPositionX());
    // The player answers at 4.2 s: nothing slides out until the last slide ends at 5.0 s.
    Run(0.15f);
    // Sets the answer while slides are still coming in; the panel has to remember it and act on it
    // after the last arrival.
    Arena().SetIsAnswered(true);
    Run(0.7f); // 4.9 s
    EXPECT_FLOAT_EQ(fLayoutX[0], pSlot[0]->getPositionX());
    Run(0.6f); // 5.5 s: all leave to the left
    EXPECT_LT(pSlot[0]->getPositionX(), fLayoutX[0]);
    EXPECT_LT(pSlot[2]->getPositionX(), fLayoutX[2]);
    EXPECT_EQ(0, pPanel->GetSlideCount());
    Run(1.0f);
    // At 6.5 s the slide out is over: from x 10 the first slot has moved 640 to the left and rests
    // at -630.
    EXPECT_FLOAT_EQ(fLayoutX[0] - DESIGN_WIDTH, pSlot[0]->getPositionX());

    // Nobody answers (all passed): the player's answer slides out the empty panel at once.
    for (int i = 0; i < 9; ++i)
        Participant(i, i);
    // The nine were created again at the same positions without records, and the effect must no
    // longer see the earlier answers. With zero slides there is no last arrival to wait for.
    Arena().CreateArenaAnswerEffect();
    EXPECT_EQ(0, pPanel->GetSlideCount());
    Arena().SetIsAnswered(true);
    Run(0.5f);
    EXPECT_LT(pSlot[0]->getPositionX(), DESIGN_WIDTH);
}

// Each passed participant gets a banner of its own, and the marks not yet shown wait in
// GetNewPassedMark.
TEST_F(ArenaScreensTest, PassedBannersRunInIndexOrderAndATouchDropsTheRest)
{
    for (int i = 0; i < 9; ++i)
        Participant(i, i);
    Participant(9, 9);
    m_pUI->ShowPanelDirect(EUIType_ArenaParticipantAnswerUI);
    auto* pPanel = m_pUI->FindUI<CArenaParticipantAnswerUI>(EUIType_ArenaParticipantAnswerUI);
    Arena().CreateArenaAnswerEffect();
    ASSERT_EQ(9u, Arena().GetNewPassedMark().size());
    // Starting a banner takes its mark out of the waiting set, so the count falls from 9 to 8
    // while the first one is still on screen.
    Arena().CreatePassEffect();
    EXPECT_EQ(8u, Arena().GetNewPassedMark().size());
    EXPECT_TRUE(Visible(Ctrl(EUIType_ArenaParticipantAnswerUI, 980)));
    EXPECT_EQ("p0 passed", TextOf(Ctrl(EUIType_ArenaParticipantAnswerUI, 982)));
    // 0.5 s in, 2.0 s shown, 0.5 s out: then the next banner.
    Run(3.1f);
    // One banner lasts 3.0 s in all, so at 3.1 s the second has just begun and has taken its own
    // mark, leaving 7.
    EXPECT_EQ("p1 passed", TextOf(Ctrl(EUIType_ArenaParticipantAnswerUI, 982)));
    EXPECT_EQ(7u, Arena().GetNewPassedMark().size());
    // A touch that begins on the passed panel stops the banner and drops the others.
    engine::Widget* pPassed = Ctrl(EUIType_ArenaParticipantAnswerUI, 980);
    engine::Director::getInstance()->getEventDispatcher()->injectTouchBegan(1, pPassed->getWorldPosition());
    // The touch is cancelled rather than ended, so the banners must go without a completed tap.
    // This also leaves no touch open in the dispatcher.
    engine::Director::getInstance()->getEventDispatcher()->injectTouchCancelled(1,
                                                                                pPassed->getWorldPosition());
    EXPECT_TRUE(Arena().GetNewPassedMark().empty());
    EXPECT_FALSE(Visible(pPassed));
    // Id 0 means that no banner effect is running.
    EXPECT_EQ(0, pPanel->GetBannerEffectId());
}

// Shows the same panel for three rounds in turn, hiding it in between so that each show ranks the
// round set just before.
TEST_F(ArenaScreensTest, RoundRankingShowsTitlesProgressAndMoves)
{
    CBattleQueueHelper* pQueues = CGameLogicMgr::m_pInstance->GetBattleQueueHelper();
    pQueues->SetBattleQueue(3, {CARD});
    pQueues->SetNowBattleQueueIndex(3);
    Fight().SetRoundCount(3);
    // Round 0: the player (index 9) fourth.
    for (int i = 0; i < 9; ++i)
        Participant(i, i, i < 3 ? 3 : 6, 100 * (i + 1), 1);
    // Fewer answers rank higher: indexes 0 to 2 need 3, the player 5 and the others 6. That puts
    // the player at position 3, counted from 0, which is fourth place.
    Participant(9, 9, 5, 500, 1);
    Fight().SetRoundIndex(0);
    m_pUI->ShowPanelDirect(EUIType_ArenaRoundRankUI);
    auto* pRank = m_pUI->FindUI<CArenaRoundRankUI>(EUIType_ArenaRoundRankUI);
    EXPECT_EQ(3, pRank->GetMyPos());
    // The first round has no earlier rank to compare with, so the text is a single blank and no
    // upward move is shown.
    EXPECT_EQ(" ", TextOf(pRank->GetRow(3)->GetPrevRankText()));
    EXPECT_FALSE(Visible(pRank->GetRow(3)->GetRankUp()));
    EXPECT_EQ("5.0 s", TextOf(pRank->GetRow(3)->GetTimeText()));
    m_pUI->HidePanelDirect(EUIType_ArenaRoundRankUI);

    // Round 1 of 3: the player second, up from fourth.
    Fight().SetRoundIndex(1);
    for (int i = 0; i < 10; ++i)
    {
        // Walks the list by position but picks the answers by index, because the first ranking may
        // have reordered the participants.
        CArenaPlayer* pOther = Arena().GetArenaPlayerByPos(i);
        // Index 0 needs 6, the player 7 and the rest 9, so the player is second. Added to round 0,
        // indexes 1 and 2 would also reach the player's total of 12, in less time, so second place
        // holds only if round 1 is ranked by itself.
        pOther->PushArenaAnswer(1, pOther->m_nIndex == 9 ? 7 : (pOther->m_nIndex == 0 ? 6 : 9), 1000, 1);
    }
    m_pUI->ShowPanelDirect(EUIType_ArenaRoundRankUI);
    EXPECT_TRUE(Visible(Ctrl(EUIType_ArenaRoundRankUI, 205)));
    EXPECT_FALSE(Visible(Ctrl(EUIType_ArenaRoundRankUI, 204)));
    // The round index counts from 0 and the progress text from 1, so index 1 of 3 rounds reads
    // "2/3".
    EXPECT_EQ("2/3", TextOf(Ctrl(EUIType_ArenaRoundRankUI, 987)));
    EXPECT_EQ(1, pRank->GetMyPos());
    CArenaRoundRankBaseUI* pMine = pRank->GetRow(1);
    // GetMyPos counts from 0, while the current and previous rank texts count from 1: position 1
    // reads "2", and the earlier position 3 reads "was 4". Of the three move signs exactly one may
    // be visible.
    EXPECT_EQ("2", TextOf(pMine->GetRankText()));
    EXPECT_EQ("was 4", TextOf(pMine->GetPrevRankText()));
    EXPECT_TRUE(Visible(pMine->GetRankUp()));
    EXPECT_FALSE(Visible(pMine->GetRankDown()));
    EXPECT_FALSE(Visible(pMine->GetRankSame()));
    // Rows slide in: the last starts after 0.9 s and arrives 0.5 s later.
    Run(1.5f);
    EXPECT_TRUE(Visible(pRank->GetRow(9)->GetRootWidget()));

    // The last round: title 204, and continue reports the race won instead of a round.
    m_pUI->HidePanelDirect(EUIType_ArenaRoundRankUI);
    // Index 2 of 3 rounds is the last, which swaps title 205 for 204.
    Fight().SetRoundIndex(2);
    m_pUI->ShowPanelDirect(EUIType_ArenaRoundRankUI);
    EXPECT_TRUE(Visible(Ctrl(EUIType_ArenaRoundRankUI, 204)));
    EXPECT_FALSE(Visible(Ctrl(EUIType_ArenaRoundRankUI, 205)));
    // Taken just before the tap, so that only what the tap itself queues is compared.
    const size_t nBefore = Queued();
    Tap(Ctrl(EUIType_ArenaRoundRankUI, 203));
    EXPECT_EQ(nBefore + 2, Queued());
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_ArenaRoundRankUI));
}

TEST_F(ArenaScreensTest, ConfirmationSwipesLineUpsAndRefusesAnEmptyOne)
{
    CBattleQueueHelper* pQueues = CGameLogicMgr::m_pInstance->GetBattleQueueHelper();
    pQueues->SetBattleQueue(1, {CARD});
    // Line-ups 1 and 2 both hold a card, and line-up 4 is left unset for the refusal further down.
    pQueues->SetBattleQueue(2, {CARD});
    pQueues->SetNowBattleQueueIndex(1);
    CPlayer::m_pInstance->GetCardContainer()->AddCard(CARD, 1, 1, true, EAddCardSource_Default);
    m_pUI->ShowPanel(EUIType_ArenaConfirmUI);
    EXPECT_EQ("1", TextOf(Ctrl(EUIType_ArenaConfirmUI, 4698)));
    engine::Widget* pScroll = Ctrl(EUIType_ArenaConfirmUI, 4699);
    ASSERT_NE(nullptr, pScroll);
    // A point inside the scroll area, far enough from its left edge for a swipe of about 100
    // points to the left.
    const engine::Vec2 start = pScroll->getWorldPosition() + engine::Vec2(300.0f, 60.0f);
    // A positive distance moves to the left. The whole gesture is injected without stepping the
    // Director, so the line-up must change within the touch events themselves.
    auto Swipe = [&](float fDistance)
    {
        engine::EventDispatcher* pEvents = engine::Director::getInstance()->getEventDispatcher();
        pEvents->injectTouchBegan(1, start);
        pEvents->injectTouchMoved(1, start - engine::Vec2(fDistance, 0.0f));
        pEvents->injectTouchEnded(1, start - engine::Vec2(fDistance, 0.0f));
    };
    // Exactly t points changes nothing; t + 1 to the left selects the next line-up.
    Swipe(100.0f);
    EXPECT_EQ(1, pQueues->GetNowBattleQueueIndex());
    Swipe(101.0f);
    EXPECT_EQ(2, pQueues->GetNowBattleQueueIndex());
    EXPECT_EQ("2", TextOf(Ctrl(EUIType_ArenaConfirmUI, 4698)));

    // Starting with an empty line-up shows prompt 45 and sends nothing.
    CPrompt* pPrompt = AddTableRecord<CPrompt>(TABLE_PROMPT, EPrompt_LineUpEmpty);
    pPrompt->SetInfo("empty");
    // The notice type is what lets PopNotice below find the prompt.
    pPrompt->SetType(PROMPT_TYPE_NOTICE);
    pQueues->SetNowBattleQueueIndex(4);
    Tap(Ctrl(EUIType_ArenaConfirmUI, 259));
    CPromptHelper::SPrompt prompt;
    ASSERT_TRUE(CGameLogicMgr::m_pInstance->GetPromptHelper()->PopNotice(prompt));
    EXPECT_EQ("empty", prompt.strText);
    // An absolute zero rather than a difference: showing the screen and swiping must not have
    // queued anything either.
    EXPECT_EQ(0u, Queued());
}

// Feeds ranking replies directly to the handler, which opens the screens by itself; no panel is
// shown by hand here.
TEST_F(ArenaScreensTest, LeagueRankingRowsAndLeagueEnds)
{
    for (int nId : {1, 2})
    {
        CArenaData* pArena = AddTableRecord<CArenaData>(TABLE_ARENA, nId);
        pArena->SetStageId(500 + nId);
        pArena->SetName(nId == 1 ? "Low" : "High");
        // The title joins arena name and stage name as they are, so the blank in "Low hall" comes
        // from the stage name.
        AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 500 + nId)->SetName(" hall");
    }
    // Builds a 30188 body from the league, three further numbers and the rows. A row is rank,
    // 64-bit player id, points and name.
    auto Page = [&](int nLeague, const Body& rows)
    {
        Body body;
        body.Ints({nLeague, 20, 1, 3}).Add(rows);
        // Kept in a named variable because the handler gets a bare pointer, which must stay valid
        // during the call.
        Bytes bytes = body;
        ASSERT_TRUE(CArenaHandle::ReceiveGetArenaRankData(30188, 0, 0, 0, bytes.data(),
                                                          static_cast<unsigned short>(bytes.size())));
    };
    // Rank 99 while the player has no points: the player as rank 100, highlighted.
    Body unranked;
    // Rank 99 is a special case only while the player's own points are 0: the row sent for "other"
    // is then replaced by the player's.
    unranked.I(99).U64(5).I(0).Text("other");
    Page(1, unranked);
    auto* pRank = m_pUI->FindUI<CArenaLeagueRankUI>(EUIType_ArenaLeagueRankUI);
    ASSERT_NE(nullptr, pRank);
    EXPECT_EQ(EUIType_ArenaLeagueRankUI, m_pUI->GetCurPanel());
    CArenaLeagueRankBaseUI* pRow = pRank->GetRow(0);
    EXPECT_EQ("100", TextOf(pRow->GetRootWidget()->getWidgetChildByTag(1272)));
    EXPECT_EQ("me", TextOf(pRow->GetRootWidget()->getWidgetChildByTag(1273)));
    EXPECT_TRUE(Visible(pRow->GetHighlight()));
    EXPECT_EQ("Low hall", TextOf(Ctrl(EUIType_ArenaLeagueRankUI, 1264)));
    // Arena 2 lies above arena 1, so a next league can be offered.
    EXPECT_TRUE(Visible(pRank->GetNextLeaguePanel()));
    EXPECT_EQ(1, pRank->GetPage());

    // With points the same row is shown as sent; eleven rows show ten; another player's row
    // offers the line-up, which asks for it.
    Arena().m_nArenaPoint = 30;
    Body eleven;
    eleven.I(99).U64(5).I(0).Text("other");
    // Together with the row of rank 99 these make eleven, one more than the list shows. Their ids
    // 101 to 110 belong to other players, which is why row 1 offers its line-up button.
    for (int i = 1; i < 11; ++i)
        eleven.I(i).U64(100 + i).I(10).Text("r" + std::to_string(i));
    Page(2, eleven);
    EXPECT_EQ("other", TextOf(pRank->GetRow(0)->GetRootWidget()->getWidgetChildByTag(1273)));
    EXPECT_FALSE(Visible(pRank->GetRow(0)->GetHighlight()));
    EXPECT_EQ(10u, pRank->GetList()->getItems().size());
    EXPECT_TRUE(Visible(pRank->GetRow(1)->GetLineUpButton()));
    // The highest league has no next league.
    EXPECT_FALSE(Visible(pRank->GetNextLeaguePanel()));
    const size_t nBefore = Queued();
    // With no league above this one, the tap must not queue a request.
    Tap(Ctrl(EUIType_ArenaLeagueRankUI, 7687));
    EXPECT_EQ(nBefore, Queued());
    Tap(pRank->GetRow(1)->GetLineUpButton());
    EXPECT_EQ(nBefore + 2, Queued());

    // 30189 with two cards fills slots 0 and 1 and still shows the line-up view.
    Bytes cards = Body().Ints({CARD, 3, 20, CARD, 2, 15}).I(1);
    ASSERT_TRUE(CArenaHandle::ReceiveGetArenaRankBattleQueue(30189, 0, 0, 0, cards.data(),
                                                             static_cast<unsigned short>(cards.size())));
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_ArenaLeagueRankBattleQueueUI));
    EXPECT_EQ("15", TextOf(Ctrl(EUIType_ArenaLeagueRankBattleQueueUI, 1960)));
    EXPECT_FALSE(Visible(Ctrl(EUIType_ArenaLeagueRankBattleQueueUI, 1958)));
    auto* pQueue = m_pUI->FindUI<CArenaLeagueRankBattleQueueUI>(EUIType_ArenaLeagueRankBattleQueueUI);
    EXPECT_EQ(3, pQueue->GetCardParam(0)->m_nStar);
    // Card id 0 marks a slot for which the reply had no card.
    EXPECT_EQ(0, pQueue->GetCardParam(2)->m_nCardId);
}

// Checks two outcomes: a change of arena, which moves the panel out and back, and a worse rank in
// the same arena, which only rearranges the list.
TEST_F(ArenaScreensTest, PromotionPlaysTheChangeOfArenaAndShiftsTheRanking)
{
    for (int nId : {3, 4})
    {
        AddTableRecord<CArenaData>(TABLE_ARENA, nId)->SetStageId(500 + nId);
        AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 500 + nId)->SetName("hall" + std::to_string(nId));
    }
    // Old 3 to new 4, a new best placing.
    Arena().m_nOldArenaId = 3;
    Arena().m_nNewArenaId = 4;
    Arena().m_nTopArenaId = 4;
    // Ranks are stored from 0 and shown from 1: top rank 2 reads "#3" and new rank 1 reads "#2".
    Arena().m_nTopRank = 2;
    Arena().m_nNewRank = 1;
    Arena().m_nRankRise = 2;
    Arena().m_nReward = 50;
    m_pUI->ShowPanel(EUIType_ArenaLeaguePromoteUI);
    engine::Widget* pPanel = Ctrl(EUIType_ArenaLeaguePromoteUI, 6243);
    // The resting x is read before any time passes, because the later checks compare the moving
    // panel with it.
    const float fX = pPanel->getPositionX();
    EXPECT_EQ("result", TextOf(Ctrl(EUIType_ArenaLeaguePromoteUI, 1679)));
    EXPECT_TRUE(Visible(Ctrl(EUIType_ArenaLeaguePromoteUI, 9304)));
    EXPECT_TRUE(Visible(Ctrl(EUIType_ArenaLeaguePromoteUI, 6244)));
    EXPECT_EQ("hall4 #3", TextOf(Ctrl(EUIType_ArenaLeaguePromoteUI, 1673)));
    EXPECT_EQ("hall4 #2", TextOf(Ctrl(EUIType_ArenaLeaguePromoteUI, 1674)));
    EXPECT_EQ("(2   )", TextOf(Ctrl(EUIType_ArenaLeaguePromoteUI, 1848)));
    EXPECT_TRUE(Visible(Ctrl(EUIType_ArenaLeaguePromoteUI, 1676)));
    // After 1 s the panel leaves to the left, comes back from the right with the new title.
    Run(1.5f);
    EXPECT_LT(pPanel->getPositionX(), fX);
    Run(1.0f);
    // At 2.5 s the title has already changed while the panel is still to the right of its resting
    // place, so the new text comes in with it.
    EXPECT_EQ("up", TextOf(Ctrl(EUIType_ArenaLeaguePromoteUI, 1679)));
    EXPECT_GT(pPanel->getPositionX(), fX);
    Run(1.0f);
    EXPECT_FLOAT_EQ(fX, pPanel->getPositionX());
    EXPECT_TRUE(Visible(Ctrl(EUIType_ArenaLeaguePromoteUI, 7638)));
    EXPECT_TRUE(Visible(Ctrl(EUIType_ArenaLeaguePromoteUI, 7639)));
    EXPECT_FALSE(Visible(Ctrl(EUIType_ArenaLeaguePromoteUI, 7640)));
    m_pUI->HidePanelDirect(EUIType_ArenaLeaguePromoteUI);

    // Same arena, rank 5 to 7: kind 2, no move, not improved; rows below 5 shown one higher.
    Arena().m_nOldArenaId = Arena().m_nNewArenaId = 3;
    Arena().m_nTopArenaId = 4;
    Arena().m_nOldRank = 5;
    Arena().m_nNewRank = 7;
    // Id 77 is the player's row, at the new rank 7; the other rows get ids from 204 to 209.
    for (int nRank : {4, 5, 6, 7, 8, 9})
        Arena().SetPromoteRankData(nRank == 7 ? 77 : 200 + nRank, nRank, "r", 10);
    m_pUI->ShowPanelDirect(EUIType_ArenaLeaguePromoteUI);
    auto* pPromote = m_pUI->FindUI<CArenaLeaguePromoteUI>(EUIType_ArenaLeaguePromoteUI);
    // Move id 0 means that no panel movement was started, as the arena stays the same.
    EXPECT_EQ(0, pPromote->GetMoveId());
    EXPECT_TRUE(Visible(Ctrl(EUIType_ArenaLeaguePromoteUI, 9305)));
    EXPECT_FALSE(Visible(Ctrl(EUIType_ArenaLeaguePromoteUI, 6244)));
    std::vector<int> vRanks;
    for (const ArenaPromoteRankBaseData& row : Arena().GetPromoteRankData())
        vRanks.push_back(row.m_nRank);
    // Ranks 4 and 5 stay, 6 becomes 5, the player's 7 is left alone, 8 becomes 7 and 9 becomes 8.
    EXPECT_EQ((std::vector<int>{4, 5, 5, 7, 7, 8}), vRanks);
    // The placeholder is a list index, not a rank: the player's row is the fourth of the six.
    EXPECT_EQ((std::vector<int>{3}), pPromote->GetPlaceholders());
    EXPECT_EQ(6u, pPromote->GetList()->getItems().size());
}

TEST_F(ArenaScreensTest, LeagueOverviewColoursReachedLeaguesAndMarksTheCurrentArena)
{
    // Built by hand as the concrete table class, because the arenas must also be grouped by league
    // type through AddArenaLeagueTypeData.
    CTableArenaData* pTable = new CTableArenaData();
    CTableDataMgr::m_pInstance->CreateTable(TABLE_ARENA, pTable);
    struct SArena
    {
        int nId, nType, nLow, nHigh, nAwards;
    };
    // Type 1 with its two arenas fills block 0 and type 2 fills block 1. The third arena's upper
    // limit of 0 means no limit, since 2000 points still count as inside it.
    for (SArena a : {SArena{1, 1, 100, 499, 10}, SArena{2, 1, 500, 999, 20}, SArena{3, 2, 1000, 0, 30}})
    {
        CArenaData* pArena = new CArenaData();
        pArena->SetId(a.nId);
        pArena->SetArenaLevel(a.nType);
        pArena->SetLowerLimit(a.nLow);
        pArena->SetUpperLimit(a.nHigh);
        pArena->SetAwards(a.nAwards);
        pArena->SetStageId(600 + a.nId);
        pTable->PushInfo(pArena);
        pTable->AddArenaLeagueTypeData(a.nType, a.nId);
        AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 600 + a.nId)->SetName("s" + std::to_string(a.nId));
    }
    // Looks the panel up on each call, so it can be defined before the panel is first shown.
    auto Lower = [&](int nBlock)
    {
        const ArenaLeagueUnitUI& block =
            m_pUI->FindUI<CArenaLeagueUI>(EUIType_ArenaLeagueUI)->GetBlock(nBlock);
        return block.m_pLowerLimit->getColor();
    };
    const engine::Color3B green(0, 255, 0);
    const engine::Color3B red(255, 0, 0);
    // Below every lower limit: red, no highlight.
    Arena().m_nArenaPoint = 50;
    m_pUI->ShowPanel(EUIType_ArenaLeagueUI);
    auto* pLeague = m_pUI->FindUI<CArenaLeagueUI>(EUIType_ArenaLeagueUI);
    EXPECT_EQ(red, Lower(0));
    EXPECT_EQ(red, Lower(1));
    EXPECT_FALSE(Visible(pLeague->GetBlock(0).m_pHighlight));
    // A block shows the lower limit of its first arena, 100, and the reward of its second, 20.
    EXPECT_EQ("100", TextOf(pLeague->GetBlock(0).m_pLowerLimit));
    EXPECT_EQ("20", TextOf(pLeague->GetBlock(0).m_pReward));
    // 600 points: the second arena of type 1 is current.
    Arena().m_nArenaPoint = 600;
    // Showing the panel again makes it read the new points: 600 lies within 500 to 999, so mark 1
    // is set and mark 0 is not.
    m_pUI->ShowPanelDirect(EUIType_ArenaLeagueUI);
    EXPECT_EQ(green, Lower(0));
    EXPECT_TRUE(Visible(pLeague->GetBlock(0).m_pHighlight));
    EXPECT_TRUE(Visible(pLeague->GetBlock(0).m_pMark[1]));
    EXPECT_FALSE(Visible(pLeague->GetBlock(0).m_pMark[0]));
    EXPECT_EQ("s2", TextOf(pLeague->GetBlock(0).m_pArena[1]));
    // Above the upper limit of every arena of type 1: green without highlight.
    Arena().m_nArenaPoint = 2000;
    m_pUI->ShowPanelDirect(EUIType_ArenaLeagueUI);
    EXPECT_EQ(green, Lower(0));
    EXPECT_FALSE(Visible(pLeague->GetBlock(0).m_pHighlight));
    // 2000 is past 499 and 999 but above the 1000 of the third arena, so the highlight moves to
    // block 1.
    EXPECT_TRUE(Visible(pLeague->GetBlock(1).m_pHighlight));
}
