/*
 * Pins down the crusade messages from both ends: requests are compared byte for byte as a loopback
 * server receives them, and reply bodies are handed straight to their handlers. Each test seeds
 * the trial state through its setters, delivers or sends, then reads the state back through the
 * getters. Refusal is checked by comparing a flat snapshot of the state taken before and after.
 * The card container matters throughout, because own states are kept only for cards the player
 * owns, so cards must be added before states are set.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "devserver/LoopbackGameServer.h"
#include "support/LoopbackConnect.h"
#include "support/PlayerFixture.h"
#include "support/ReplyDelivery.h"

#include "arena/CrusadeHandle.h"
#include "arena/CrusadeSend.h"
#include "arena/TrialCom.h"
#include "battle/BattleHelper.h"
#include "battle/ClientBattleCache.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "player/BattleQueue.h"
#include "player/BattleQueueHelper.h"
#include "player/CardContainer.h"
#include "player/CardData.h"
#include "player/PropsContainer.h"
#include "quiz/NewExamLogic.h"
#include "tables/CardParam.h"
#include "tables/FubenBase.h"

// The crusade messages: request bodies over the loopback server, reply bodies read whole and
// bounded, and what each reply changes in the crusade state.

namespace
{
using Bytes = std::vector<unsigned char>;
using Server = CLoopbackGameServer;
using testsupport::Body;
using Reply = HandleFun;

const int OWN_A = 1001;
const int OWN_B = 1002;
const int LOST = 1003; // in the card table, not owned
const int FOE = 2001;
const int CAPTAIN = 3001;

// Two cards are owned with different levels and stars, so a mixed-up card shows in the assertions.
// The other three are known to the card table only. Each test starts from a fresh player and net
// manager, and the server is started just by the test that sends.
class CrusadeProtocolTest : public testsupport::PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        int nHero = 0;
        // The running hero number gives each card a hero of its own, so no two cards of a line-up
        // share one.
        for (int nCard : {OWN_A, OWN_B, LOST, FOE, CAPTAIN})
            AddCard(nCard, ++nHero, CCardParam::CARD_KIND_HERO, 100.0f, 10.0f)->SetFirstStar(2);
        Player().GetCardContainer()->AddCard(OWN_A, 5, 2, true, EAddCardSource_Default);
        Player().GetCardContainer()->AddCard(OWN_B, 6, 3, true, EAddCardSource_Default);
    }
    void TearDown() override
    {
        // The server stops before the base fixture takes down the game objects, so its connection
        // does not outlive the test's set-up.
        m_server.Stop();
        PlayerTest::TearDown();
    }

    // The shared helper is bound as a function pointer, so the tests call it like a member and
    // pass the handler, the message id and the body.
    static constexpr auto Deliver = &testsupport::DeliverReply;
    CTrialCom& Trial() { return *Player().GetTrialCom(); }
    CDynamicData& Numbers() { return *Player().GetDynamicData(); }
    CBattleQueueHelper& Queues() { return *CGameLogicMgr::m_pInstance->GetBattleQueueHelper(); }
    // Counts the log lines a refusal leaves, which tells a body that was read and rejected from
    // one turned away before reading.
    int Refused() { return static_cast<int>(LogLinesWith("body refused").size()); }
    // A ladder body: check point, next reward, restarts, then n captains with card ids from
    // CAPTAIN up.
    static Body Ladder(int nCheckPoint, int nNextReward, int nRestarts, int nCaptains)
    {
        Body body;
        body.Ints({nCheckPoint, nNextReward, nRestarts, nCaptains});
        // Each captain differs by index, so a shifted row is noticed. Index 14 gives card CAPTAIN
        // + 14, level 10 + 14 = 24 and star 1 + 14 % 5 = 5.
        for (int i = 0; i < nCaptains; ++i)
            body.Ints({CAPTAIN + i, 10 + i, 1 + i % 5});
        return body;
    }
    // A snapshot of everything a refused reply must leave alone.
    std::vector<int> State()
    {
        // The values go into one flat list so that a single comparison covers them. Own states
        // enter as their count; the fight slots and the rune are included because the confirm and
        // the fight-end replies write outside the crusade state.
        std::vector<int> v = {Trial().GetLoaded() ? 1 : 0,
                              Trial().GetResetCount(),
                              Trial().GetCheckPoint(),
                              Trial().GetNextReward(),
                              Trial().GetViewCheckPoint(),
                              Trial().GetOpponentLevel(),
                              Trial().GetCrusadeCoin(),
                              static_cast<int>(Trial().GetMyCardInfos().size()),
                              Numbers().GetSlot(CDynamicData::SLOT_CUR_FUBEN),
                              Numbers().GetSlot(CDynamicData::SLOT_FIGHT_KIND),
                              Numbers().GetRune()};
        // The getters are dereferenced without a check because an index in range yields a record
        // even for an empty slot, whose card id is then 0.
        for (int i = 0; i < CTrialCom::CHECK_POINT_COUNT; ++i)
            v.push_back(Trial().GetCheckPointCaptainByIndex(i)->nCardId);
        for (int k = 0; k < CTrialCom::OPPONENT_CARD_COUNT; ++k)
        {
            v.push_back(Trial().GetCheckPointCardByIndex(k)->nCardId);
            v.push_back(Trial().GetCheckPointCardInfoByIndex(k)->nHp);
        }
        // Rate types count from 1 to 8, unlike the captain and card slots, which count from 0.
        for (int nClass = 1; nClass <= 8; ++nClass)
            v.push_back(Trial().GetCheckPointCorrectRateByType(nClass));
        return v;
    }

    Server m_server;
};
} // namespace

TEST_F(CrusadeProtocolTest, StateOperationsRefuseWhatTheyCannotHold)
{
    // Own states only for owned cards, in arrival order; look-ups find the first.
    Trial().SetMyCardInfo(OWN_B, 40, 1);
    // This card is not in the container, so the call is dropped and the next state takes the
    // second place.
    Trial().SetMyCardInfo(LOST, 50, 2);
    Trial().SetMyCardInfo(OWN_A, 60, 3);
    Trial().SetMyCardInfo(OWN_B, 70, 4);
    // Four calls leave three entries: OWN_B at 40, OWN_A at 60 and OWN_B again at 70. A repeated
    // card is appended, not merged.
    ASSERT_EQ(3u, Trial().GetMyCardInfos().size());
    EXPECT_EQ(OWN_B, Trial().GetMyCardInfos()[0].nCardId);
    EXPECT_EQ(40, Trial().GetMyCardInfoByCardId(OWN_B)->nHp);
    // The update goes through the same first-match rule: entry 0 drops from 40 to 5 while the
    // duplicate in entry 2 stays at 70.
    Trial().UpdateMyCardInfo(OWN_B, 5, 6);
    EXPECT_EQ(5, Trial().GetMyCardInfos()[0].nHp);
    EXPECT_EQ(70, Trial().GetMyCardInfos()[2].nHp);
    // An update must not become a way round the ownership rule, so the card still has no state
    // afterwards.
    Trial().UpdateMyCardInfo(LOST, 1, 1);
    EXPECT_EQ(nullptr, Trial().GetMyCardInfoByCardId(LOST));
    EXPECT_EQ(nullptr, Trial().GetMyCardInfoByCardId(0));

    // Opponent states are updated, never made, by card id.
    Trial().UpdateCheckPointCardInfo(FOE, 9, 9);
    // The update found no slot holding this card and left nothing behind; a slot has to be filled
    // by index first.
    EXPECT_EQ(nullptr, Trial().GetCheckPointCardInfoByCardItemId(FOE));
    Trial().SetCheckPointCardInfo(2, FOE, 80, 1, 100);
    Trial().UpdateCheckPointCardInfo(FOE, 30, 4);
    EXPECT_EQ(30, Trial().GetCheckPointCardInfoByCardItemId(FOE)->nHp);
    // The update carries no maximum, so the 100 set with the slot must survive it. The health
    // bar's share is worked out against that value.
    EXPECT_EQ(100, Trial().GetCheckPointCardInfoByIndex(2)->nMaxHp);

    // Indices and card ids out of range.
    Trial().SetCheckPointCaptain(15, CAPTAIN, 1, 1);
    // Index 3 is valid here and the card id is what gets the call refused, so slot 3 has to stay
    // empty.
    Trial().SetCheckPointCaptain(3, 0, 1, 1);
    Trial().SetCheckPointCard(5, FOE, 1, 1);
    Trial().SetCheckPointCardInfo(-1, FOE, 1, 1, 1);
    Trial().SetCheckPointCorrectRate(9, 50);
    // Two kinds of nothing are told apart: an index outside the range gives a null pointer, while
    // an empty slot inside it gives a record with card id 0.
    EXPECT_EQ(nullptr, Trial().GetCheckPointCaptainByIndex(15));
    EXPECT_EQ(0, Trial().GetCheckPointCaptainByIndex(3)->nCardId);
    EXPECT_EQ(nullptr, Trial().GetCheckPointCardByIndex(5));
    EXPECT_EQ(nullptr, Trial().GetCheckPointCardInfoByIndex(-1));
    // Rates are returned by value, so a type out of range reads as 0 instead of null.
    EXPECT_EQ(0, Trial().GetCheckPointCorrectRateByType(9));
    // Chapters are held to 0 through 2: -1 becomes 0, 1 stays, and 3 becomes 2.
    for (const auto& chapter : {std::make_pair(-1, 0), std::make_pair(1, 1), std::make_pair(3, 2)})
    {
        Trial().SetChapter(chapter.first);
        EXPECT_EQ(chapter.second, Trial().GetChapter());
    }
    EXPECT_EQ(6001, CTrialCom::GetFubenId());

    // Reset forgets everything but the viewed check point.
    Trial().SetViewCheckPoint(4);
    Trial().SetLoaded(true);
    Trial().SetCrusadeCoin(7);
    // The viewed point was set to 4 above, and the final check expects it to outlive the reset
    // that drops the coins, the loaded flag and the card states.
    Trial().Reset();
    EXPECT_FALSE(Trial().GetLoaded());
    EXPECT_TRUE(Trial().GetMyCardInfos().empty());
    EXPECT_EQ(nullptr, Trial().GetCheckPointCardInfoByCardItemId(FOE));
    EXPECT_EQ(0, Trial().GetCrusadeCoin());
    EXPECT_EQ(4, Trial().GetViewCheckPoint());
}

TEST_F(CrusadeProtocolTest, RequestsGoOutByteForByte)
{
    ASSERT_TRUE(testsupport::ConnectLoopback(CGameNetMgr::m_pInstance->GetNetLogic(), m_server));
    // The 12 given here comes back as the second number of the exam block that the fight results
    // carry.
    Player().GetNewExamLogic()->InitExamParam(2, 12);
    // Slots 36 to 40 receive 1 to 5, so their order in the result body can be read off directly.
    for (int nSlot = 36; nSlot <= 40; ++nSlot)
        Numbers().SetSlot(nSlot, nSlot - 35);
    // The confirm is sent only with a card in line-up 13, so one has to stand there before the
    // cases run.
    Queues().SetBattleQueue(13, {OWN_A});
    // Arrival order, not card-id order; opponent slots in slot order with an empty slot 1.
    Trial().SetMyCardInfo(OWN_B, 40, 1);
    Trial().SetMyCardInfo(OWN_A, 60, 3);
    Trial().SetCheckPointCardInfo(0, FOE, 11, 2, 100);
    // A card with no health left still has its place in the fail body; 0 health is a state to
    // report, not an empty slot.
    Trial().SetCheckPointCardInfo(2, FOE + 1, 0, 5, 90);

    const Bytes exam = Body().Ints({10000, 12, 10000, 10000, 10000, 10000, 10000, 10000});
    // The result is the exam block, a 0, the five slot values, then the count 2 and one triple of
    // card, health and anger per own state. OWN_B leads because it was stored first.
    const Bytes result =
        Body().Add(exam).I(0).Ints({1, 2, 3, 4, 5}).I(2).Ints({OWN_B, 40, 1}).Ints({OWN_A, 60, 3});
    // Each case pairs a send call with the id and body expected on the wire. Requests without a
    // parameter still carry one zero byte. The fail body is the win body plus exactly five
    // opponent triples, zeros holding the place of empty slots so that position tells the slot.
    const std::vector<testsupport::SSentRequest> cases = {
        {"278", [] { return CCrusadeSend::SendCrusadeInit(); }, 278, Body().Byte(0)},
        {"279", [] { return CCrusadeSend::SendCrusadeCheckPointView(3); }, 279, Body().I(3)},
        {"280", [] { return CCrusadeSend::SendCrusadeCheckPointChallenge(4); }, 280, Body().I(4)},
        {"281", [] { return CCrusadeSend::SendCrusadeChallengeConfirm(); }, 281, Body().Byte(0)},
        {"282", [] { return CCrusadeSend::SendCrusadeChallengeWin(); }, 282, result},
        {"283", [] { return CCrusadeSend::SendCrusadeChallengeFail(); }, 283,
         Body()
             .Add(result)
             .Ints({FOE, 11, 2})
             .Ints({0, 0, 0})
             .Ints({FOE + 1, 0, 5})
             .Ints({0, 0, 0})
             .Ints({0, 0, 0})},
        {"284", [] { return CCrusadeSend::SendCrusadeGetCheckPointReward(2); }, 284, Body().I(2)},
        {"285", [] { return CCrusadeSend::SendCrusadeRestart(); }, 285, Body().Byte(0)},
    };
    // The wrapper ends the test when the helper fails fatally; otherwise the queue check below
    // would run on a broken connection.
    ASSERT_NO_FATAL_FAILURE(testsupport::ExpectRequestsInOrder(m_server, cases));

    // The confirm sends nothing for an empty crusade line-up.
    Queues().SetBattleQueue(13, {});
    EXPECT_FALSE(CCrusadeSend::SendCrusadeChallengeConfirm());
    // The false result alone would not prove silence, so the queue is checked for a message left
    // waiting.
    EXPECT_EQ(0u, CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize());
}

TEST_F(CrusadeProtocolTest, LadderRepliesKeepFifteenCaptains)
{
    // Slot 14 starts with a different captain, so finding CAPTAIN + 14 there proves that the reply
    // wrote the last slot.
    Trial().SetCheckPointCaptain(14, CAPTAIN, 1, 1);
    // Sixteen rows arrive for fifteen slots. The reply is still accepted, and the surplus row is
    // read without being stored.
    ASSERT_TRUE(Deliver(&CCrusadeHandle::ReceiveCrusadeInit, 30237, Ladder(4, 3, 1, 16)));
    EXPECT_TRUE(Trial().GetLoaded());
    EXPECT_EQ(4, Trial().GetCheckPoint());
    EXPECT_EQ(3, Trial().GetNextReward());
    EXPECT_EQ(1, Trial().GetResetCount());
    EXPECT_EQ(CAPTAIN + 14, Trial().GetCheckPointCaptainByIndex(14)->nCardId);
    EXPECT_EQ(24, Trial().GetCheckPointCaptainByIndex(14)->nLevel);
    EXPECT_EQ(5, Trial().GetCheckPointCaptainByIndex(14)->nStar);

    // Fewer captains clear the rest; a card id of 0 leaves its slot empty.
    ASSERT_TRUE(Deliver(&CCrusadeHandle::ReceiveCrusadeInit, 30237,
                        Body().Ints({0, 0, 0, 2}).Ints({0, 1, 1}).Ints({CAPTAIN, 3, 2})));
    // The empty row uses up its place: the second row lands in slot 1 and does not move up to slot
    // 0.
    EXPECT_EQ(0, Trial().GetCheckPointCaptainByIndex(0)->nCardId);
    EXPECT_EQ(CAPTAIN, Trial().GetCheckPointCaptainByIndex(1)->nCardId);
    // Slot 14 was filled by the longer ladder above, so the shorter reply must have cleared it.
    EXPECT_EQ(0, Trial().GetCheckPointCaptainByIndex(14)->nCardId);

    // A restart with result 2 forgets the opponent and every carried state.
    Trial().SetMyCardInfo(OWN_A, 0, 0);
    Trial().SetCheckPointCard(0, FOE, 1, 1);
    Trial().SetCheckPointCardInfo(0, FOE, 1, 1, 1);
    Trial().SetCheckPointCorrectRate(3, 70);
    // Taken after the own and opponent states are seeded, so the restart with result 1 is shown to
    // keep them. That reply still counts as handled, and the ladder behind its result is ignored.
    const std::vector<int> before = State();
    ASSERT_TRUE(Deliver(&CCrusadeHandle::ReceiveCrusadeRestart, 30244, Body().I(1).Add(Ladder(0, 0, 2, 1))));
    EXPECT_EQ(before, State());
    // The body is the result followed by the same ladder layout as 30237, and the limit of fifteen
    // captains applies here too.
    ASSERT_TRUE(Deliver(&CCrusadeHandle::ReceiveCrusadeRestart, 30244, Body().I(2).Add(Ladder(0, 0, 2, 16))));
    EXPECT_TRUE(Trial().GetMyCardInfos().empty());
    EXPECT_EQ(0, Trial().GetCheckPointCardByIndex(0)->nCardId);
    EXPECT_EQ(nullptr, Trial().GetCheckPointCardInfoByCardItemId(FOE));
    EXPECT_EQ(0, Trial().GetCheckPointCorrectRateByType(3));
    EXPECT_EQ(2, Trial().GetResetCount());
    EXPECT_EQ(CAPTAIN + 14, Trial().GetCheckPointCaptainByIndex(14)->nCardId);
}

TEST_F(CrusadeProtocolTest, ShortOrLyingBodiesChangeNothing)
{
    // Something is stored in several places first, because a handler that clears before it has
    // read the whole body would go unnoticed on an empty state.
    Trial().SetMyCardInfo(OWN_A, 5, 1);
    Trial().SetCheckPointCaptain(2, CAPTAIN, 1, 1);
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 9);
    // The stage and the line-up are what a good confirm needs, so the 30240 cases below are left
    // to fail on their texts.
    AddStage(6001);
    Queues().SetBattleQueue(13, {OWN_A});
    // Thirty characters exceed the text limit of the confirm; the test of the fight start shows 23
    // being accepted.
    const std::string strLong(30, 'x');
    struct SCase
    {
        const char* szWhat;
        Reply pReply;
        unsigned short uId;
        Bytes body;
    };
    // Each body breaks off at a different depth: inside the fixed fields, in a list shorter than
    // its count, or in an optional part that has begun. A count is held against the bytes left, so
    // 1000 captains with one row, or 70000 own states with none, are refused before anything is
    // stored. An optional part may be absent but not partial: one opponent triple where five
    // belong fails.
    const SCase cases[] = {
        {"30237 short of its fixed fields", &CCrusadeHandle::ReceiveCrusadeInit, 30237, Body().Ints({1, 2})},
        {"30237 count beyond the body", &CCrusadeHandle::ReceiveCrusadeInit, 30237,
         Body().Ints({1, 2, 3, 1000}).Ints({CAPTAIN, 1, 1})},
        {"30237 negative count", &CCrusadeHandle::ReceiveCrusadeInit, 30237, Body().Ints({1, 2, 3, -1})},
        {"30244 count beyond the body", &CCrusadeHandle::ReceiveCrusadeRestart, 30244,
         Body().Ints({2, 1, 2, 3, 2}).Ints({CAPTAIN, 1, 1})},
        {"30238 own states beyond the body", &CCrusadeHandle::ReceiveCrusadeCheckPointView, 30238,
         Body().Ints({1, 2, 3}).Ints({OWN_A, 1, 1})},
        {"30238 optional part cut", &CCrusadeHandle::ReceiveCrusadeCheckPointView, 30238,
         Body().Ints({1, 2, 0}).Ints({FOE, 1, 1})},
        {"30239 short of its check point", &CCrusadeHandle::ReceiveCrusadeCheckPointChallenge, 30239,
         Body().I(1)},
        {"30239 own states beyond the body", &CCrusadeHandle::ReceiveCrusadeCheckPointChallenge, 30239,
         Body().Ints({1, 2, 70000})},
        {"30240 a text over 24 bytes", &CCrusadeHandle::ReceiveCrusadeChallengeConfirm, 30240,
         Body()
             .I(1)
             .Text(strLong)
             .Text("b")
             .Text("c")
             .Text("d")
             .Text("e")
             .Text("f")
             .Text("g")
             .Text("h")
             .Text("i")
             .Text("j")},
        {"30240 texts missing", &CCrusadeHandle::ReceiveCrusadeChallengeConfirm, 30240,
         Body().I(1).Text("a")},
        {"30241 short", &CCrusadeHandle::ReceiveCrusadeChallengeWin, 30241, Body().Ints({1, 2, 3, 4})},
        {"30242 short", &CCrusadeHandle::ReceiveCrusadeChallengeFail, 30242, Body().I(1)},
        {"30243 next reward cut", &CCrusadeHandle::ReceiveCrusadeGetCheckPointReward, 30243, Body().Byte(1)},
        {"30243 rewards cut", &CCrusadeHandle::ReceiveCrusadeGetCheckPointReward, 30243,
         Body().Ints({1, 5, 1})},
    };
    // One snapshot serves the whole loop, so a change that slips through in one case keeps failing
    // in the cases after it.
    const std::vector<int> before = State();
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        EXPECT_FALSE(Deliver(c.pReply, c.uId, c.body));
        EXPECT_EQ(before, State());
    }
    // A foreign id or an empty body is refused without a log line.
    EXPECT_FALSE(Deliver(&CCrusadeHandle::ReceiveCrusadeInit, 30238, Ladder(1, 1, 1, 1)));
    EXPECT_FALSE(Deliver(&CCrusadeHandle::ReceiveCrusadeInit, 30237, {}));
    EXPECT_EQ(before, State());
    // There is one log line per case in the table, which also shows that the last two deliveries
    // added none.
    EXPECT_EQ(static_cast<int>(sizeof(cases) / sizeof(cases[0])), Refused());
}

TEST_F(CrusadeProtocolTest, ViewAndChallengeFillTheOpponent)
{
    Trial().SetMyCardInfo(OWN_B, 1, 1);
    Trial().SetCheckPointCard(1, FOE, 3, 3);
    Trial().SetCheckPointCardInfo(1, FOE, 9, 9, 9);
    Trial().SetOpponentName("old");
    Trial().SetOpponentLevel(8);
    Trial().SetCheckPointCorrectRate(1, 33);

    // A result other than 1 changes nothing.
    const std::vector<int> before = State();
    // The result alone makes a complete body when it is not 1, so the handler reports success
    // without looking for the rest.
    ASSERT_TRUE(Deliver(&CCrusadeHandle::ReceiveCrusadeCheckPointView, 30238, Body().I(0)));
    EXPECT_EQ(before, State());

    // 30238 without its optional part: the cards, name and level stay; their states go; the
    // own states are refilled with the owned cards only.
    ASSERT_TRUE(Deliver(&CCrusadeHandle::ReceiveCrusadeCheckPointView, 30238,
                        Body().Ints({1, 2, 2}).Ints({OWN_A, 50, 3}).Ints({LOST, 60, 4})));
    EXPECT_EQ(2, Trial().GetViewCheckPoint());
    // Two rows came in and one stayed: the state of OWN_B from before is gone and the row of the
    // card that is not owned was skipped.
    ASSERT_EQ(1u, Trial().GetMyCardInfos().size());
    EXPECT_EQ(OWN_A, Trial().GetMyCardInfos()[0].nCardId);
    EXPECT_EQ(FOE, Trial().GetCheckPointCardByIndex(1)->nCardId);
    EXPECT_EQ(nullptr, Trial().GetCheckPointCardInfoByCardItemId(FOE));
    EXPECT_EQ("old", Trial().GetOpponentName());
    EXPECT_EQ(8, Trial().GetOpponentLevel());

    // With it: the cards (a card id of 0 leaves the slot), level and name.
    Body view;
    // Result 1, point 3 and no own states, then the first two of five opponent cards with level
    // and star. The zero row covers slot 1, which still holds FOE.
    view.Ints({1, 3, 0}).Ints({FOE + 5, 7, 4}).Ints({0, 1, 1});
    // The optional part has a fixed size, so slots 2 to 4 must be filled up before level and name
    // can follow.
    for (int k = 2; k < 5; ++k)
        view.Ints({FOE + k, k, 1});
    view.I(31).Text("rival");
    ASSERT_TRUE(Deliver(&CCrusadeHandle::ReceiveCrusadeCheckPointView, 30238, view));
    EXPECT_EQ(FOE + 5, Trial().GetCheckPointCardByIndex(0)->nCardId);
    // The view leaves a slot alone on card id 0, where a challenge empties the five slots before
    // filling them.
    EXPECT_EQ(FOE, Trial().GetCheckPointCardByIndex(1)->nCardId);
    EXPECT_EQ("rival", Trial().GetOpponentName());
    EXPECT_EQ(31, Trial().GetOpponentLevel());

    // 30239 without its optional part empties the cards and states, keeps rates, level, name.
    ASSERT_TRUE(Deliver(&CCrusadeHandle::ReceiveCrusadeCheckPointChallenge, 30239, Body().Ints({1, 4, 0})));
    EXPECT_EQ(4, Trial().GetViewCheckPoint());
    EXPECT_TRUE(Trial().GetMyCardInfos().empty());
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(0, Trial().GetCheckPointCardByIndex(k)->nCardId);
    EXPECT_EQ(33, Trial().GetCheckPointCorrectRateByType(1));
    EXPECT_EQ("rival", Trial().GetOpponentName());

    // With it: rates, cards and their states.
    Body challenge;
    challenge.Ints({1, 4, 1}).Ints({OWN_B, 80, 2});
    // Eight rates in type order starting at type 1, so type 8 reads the last value, 80.
    challenge.Ints({10, 20, 30, 40, 50, 60, 70, 80});
    // An opponent row here has six numbers: card, level, star, health, anger and full health.
    // Health 400 and maximum 500 differ so that a swap would show.
    challenge.Ints({FOE, 9, 3, 400, 2, 500});
    // Empty slots are sent as full rows of zeros, since the level and name are found only behind
    // five complete rows.
    for (int k = 1; k < 5; ++k)
        challenge.Ints({0, 0, 0, 0, 0, 0});
    challenge.I(40).Text("boss");
    ASSERT_TRUE(Deliver(&CCrusadeHandle::ReceiveCrusadeCheckPointChallenge, 30239, challenge));
    EXPECT_EQ(80, Trial().GetCheckPointCorrectRateByType(8));
    EXPECT_EQ(9, Trial().GetCheckPointCardByIndex(0)->nLevel);
    EXPECT_EQ(500, Trial().GetCheckPointCardInfoByCardItemId(FOE)->nMaxHp);
    EXPECT_EQ(400, Trial().GetCheckPointCardInfoByIndex(0)->nHp);
    // The zero row leaves slot 1 with an empty state record, so the look-up by index gives card id
    // 0 and not null.
    EXPECT_EQ(0, Trial().GetCheckPointCardInfoByIndex(1)->nCardId);
    EXPECT_EQ(80, Trial().GetMyCardInfoByCardId(OWN_B)->nHp);
    EXPECT_EQ("boss", Trial().GetOpponentName());
}

TEST_F(CrusadeProtocolTest, ConfirmStartsTheCrusadeFight)
{
    AddStage(6001);
    // The card that is not owned stands in the middle, to show that a gap keeps its position and
    // OWN_A does not move up to 2.
    Queues().SetBattleQueue(13, {OWN_B, LOST, OWN_A});
    Trial().SetCheckPointCard(0, FOE, 9, 3);
    Trial().SetCheckPointCard(3, FOE + 1, 8, 2);
    // Both slots start above zero, so the zeros expected after the confirm prove that a new fight
    // clears them.
    Numbers().SetSlot(CDynamicData::SLOT_BOX1_FOLLOWS, 1);
    Numbers().SetSlot(CDynamicData::SLOT_RELIVE_COUNT, 3);

    // Result 0 starts nothing.
    ASSERT_TRUE(Deliver(&CCrusadeHandle::ReceiveCrusadeChallengeConfirm, 30240, Body().I(0)));
    EXPECT_NE(6001, Numbers().GetCurFubenId());

    Body confirm;
    // Result 1 is followed by ten texts, each of 23 characters, close below the limit that the
    // refusal test goes over.
    confirm.I(1);
    for (int i = 0; i < 10; ++i)
        confirm.Text(std::string(23, 'a'));
    ASSERT_TRUE(Deliver(&CCrusadeHandle::ReceiveCrusadeChallengeConfirm, 30240, confirm));
    EXPECT_EQ(6001, Numbers().GetCurFubenId());
    EXPECT_EQ(8, Numbers().GetFightKind());
    EXPECT_EQ(0, Numbers().GetSlot(CDynamicData::SLOT_BOX1_FOLLOWS));
    EXPECT_EQ(0, Numbers().GetSlot(CDynamicData::SLOT_RELIVE_COUNT));
    // The whole opponent line-up is fought in a single round, which is why its cards are looked up
    // under index 0.
    EXPECT_EQ(1, Player().GetBattleHelper()->GetRoundCount());
    CClientBattleCache* pCache = Player().GetClientBattleCache();
    std::vector<MobParam> vMobs;
    ASSERT_TRUE(pCache->GetIndexParam(0, vMobs));
    ASSERT_EQ(5u, vMobs.size());
    EXPECT_EQ(FOE, vMobs[0].m_nCardId);
    // Positions count from 1 and slots from 0, so slot 0 stands at 1 and slot 3 at 4.
    EXPECT_EQ(1, vMobs[0].m_nPos);
    EXPECT_EQ(MobParam::MOB_PLAYER, vMobs[0].m_eType);
    EXPECT_EQ(9, vMobs[0].m_nLevel);
    EXPECT_EQ(0, vMobs[1].m_nCardId); // empty slots go along; the battle skips them
    EXPECT_EQ(FOE + 1, vMobs[3].m_nCardId);
    EXPECT_EQ(4, vMobs[3].m_nPos);
    // The owned cards of line-up 13 at positions 1 and 3; the lost one stands nowhere.
    ASSERT_NE(nullptr, pCache->GetAttackParam(1));
    EXPECT_EQ(OWN_B, pCache->GetAttackParam(1)->m_nCardId);
    // Level 6 is the one OWN_B has in the card container, so the fighter is built from the owned
    // card and not from the line-up entry.
    EXPECT_EQ(6, pCache->GetAttackParam(1)->m_nLevel);
    EXPECT_EQ(nullptr, pCache->GetAttackParam(2));
    ASSERT_NE(nullptr, pCache->GetAttackParam(3));
    // The battle queue has to agree with the attack parameters: OWN_A at position 3 and nobody at
    // 2.
    EXPECT_EQ(OWN_A, Player().GetBattleQueue()->GetBattleCardData(3)->GetCardItemID());
    EXPECT_EQ(nullptr, Player().GetBattleQueue()->GetBattleCardData(2));
}

TEST_F(CrusadeProtocolTest, FightEndsMoveTheLadder)
{
    // The win body is rune, new check point, then card, level and star of that point's captain.
    // The captain goes into slot 5, the point just reached.
    ASSERT_TRUE(
        Deliver(&CCrusadeHandle::ReceiveCrusadeChallengeWin, 30241, Body().Ints({55, 5, CAPTAIN, 12, 3})));
    EXPECT_EQ(5, Trial().GetCheckPoint());
    EXPECT_EQ(CAPTAIN, Trial().GetCheckPointCaptainByIndex(5)->nCardId);
    EXPECT_EQ(3, Trial().GetCheckPointCaptainByIndex(5)->nStar);
    EXPECT_EQ(55, Numbers().GetRune());
    // The fail body is only rune and check point. The point is 5 again, so the rune falls to 44
    // while the ladder stays where it was.
    ASSERT_TRUE(Deliver(&CCrusadeHandle::ReceiveCrusadeChallengeFail, 30242, Body().Ints({44, 5})));
    EXPECT_EQ(44, Numbers().GetRune());
    EXPECT_EQ(5, Trial().GetCheckPoint());
}

TEST_F(CrusadeProtocolTest, RewardCountsGoldAcrossTheWordBoundary)
{
    // Listening starts before the reply is delivered, because only posts made from then on are
    // recorded.
    Listen("Card_Show");
    // This is 16 below 2^32 and the reply's total is 16 above it, so a gold value cut to 32 bits
    // would fail the comparison.
    Numbers().SetGold(0xFFFFFFF0ULL);
    Trial().SetCrusadeCoin(10);
    Body reward;
    // Next reward 3, then five pairs of item and count. Pairs with an id of 0 or below, or a count
    // of 0, give nothing, so only 501 and 503 are added.
    reward.I(3).Ints({501, 2}).Ints({0, 4}).Ints({502, 0}).Ints({503, 1}).Ints({-1, 1});
    // Behind the pairs come the card, the gold and the coins. Gold and coins are new totals, not
    // gains: the coins go from 10 to 25, not to 35.
    reward.I(OWN_A).U64(0x100000010ULL).I(25);
    ASSERT_TRUE(Deliver(&CCrusadeHandle::ReceiveCrusadeGetCheckPointReward, 30243, reward));
    EXPECT_EQ(3, Trial().GetNextReward());
    EXPECT_EQ(2, Player().GetPropsContainer()->GetPropsNum(501));
    EXPECT_EQ(0, Player().GetPropsContainer()->GetPropsNum(502));
    EXPECT_EQ(1, Player().GetPropsContainer()->GetPropsNum(503));
    EXPECT_EQ(0x100000010ULL, Numbers().GetGold());
    EXPECT_EQ(25, Trial().GetCrusadeCoin());
    // The card was owned already: the reveal says so.
    ASSERT_EQ(1, PostCount("Card_Show"));
    EXPECT_EQ(OWN_A, Posts("Card_Show")[0].GetInt());
    EXPECT_TRUE(Posts("Card_Show")[0].GetBool());

    // Only the next reward: nothing is added.
    ASSERT_TRUE(Deliver(&CCrusadeHandle::ReceiveCrusadeGetCheckPointReward, 30243, Body().I(4)));
    EXPECT_EQ(4, Trial().GetNextReward());
    // Without the long part the old totals must stay; reading the missing values as 0 would wipe
    // the gold.
    EXPECT_EQ(0x100000010ULL, Numbers().GetGold());
    EXPECT_EQ(1, PostCount("Card_Show"));
}
