/*
 * Checks the arena and tournament messages in both directions, byte by byte. One test connects to
 * the loopback server, calls the senders and compares the bodies that arrive. The others build
 * reply bodies by hand, pass them to a handler without a connection, and read back what the
 * handler left in the player's arena, battle, card and tournament state. Many checks first plant a
 * marker value that the body does not carry, so an unwanted write shows up as a lost marker. The
 * builders and the expected numbers depend on each other, so a change in one has to be followed in
 * the other.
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

#include "arena/AnswerParam.h"
#include "arena/ArenaHandle.h"
#include "arena/ArenaHelper.h"
#include "arena/ArenaSend.h"
#include "arena/FinalMgr.h"
#include "battle/BattleHelper.h"
#include "battle/ClientBattleCache.h"
#include "core/ObjectPoolMgr.h"
#include "dungeon/FubenMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "player/BattleQueueHelper.h"
#include "player/CardData.h"
#include "quiz/NewExamLogic.h"
#include "social/FriendHelper.h"
#include "tables/ArenaData.h"
#include "tables/CardParam.h"
#include "tables/FinalData.h"
#include "tables/FubenBase.h"

// The arena and tournament messages: request bodies over the loopback server, reply bodies
// read whole and bounded.

namespace
{
using Bytes = std::vector<unsigned char>;
using Server = CLoopbackGameServer;
using testsupport::Body;

// Both cards are in the card table and stand for known cards; an id such as 9, which the fixture
// never adds, serves as an unknown one.
const int CARD_A = 1001;
const int CARD_B = 1002;
// The stage of arena 2, and also the stage named in the won part of a race result, so its stars
// can be looked up afterwards.
const int STAGE_ARENA = 301;

// Gives each test a level 12 player called "me", two known cards, and an arena 2 that starts at 0
// points. The tests expect these values literally, for example when the player is copied into the
// race field.
class ArenaProtocolTest : public testsupport::PlayerTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the table helpers and Player() used below rely on
        // what it prepares.
        PlayerTest::SetUp();
        CObjectPoolMgr::m_pInstance = new CObjectPoolMgr();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        AddCard(CARD_A, 1, CCardParam::CARD_KIND_HERO, 100.0f, 10.0f)->SetFirstStar(2);
        AddCard(CARD_B, 2, CCardParam::CARD_KIND_HERO, 100.0f, 10.0f);
        CArenaData* pArena = AddRecord<CArenaData>(TABLE_ARENA, 2);
        // With a lower limit of 0, any player whose points are not negative has an arena; -1 point
        // is used below to have none.
        pArena->SetLowerLimit(0);
        pArena->SetStageId(STAGE_ARENA);
        AddStage(STAGE_ARENA)->SetThew(5);
        Player().SetRoleName("me");
        Player().GetDynamicData()->SetCurLevel(12);
    }

    void TearDown() override
    {
        // Runs after every test, including those that never connected, so stopping an unused
        // server has to be harmless.
        m_server.Stop();
        PlayerTest::TearDown();
    }

    // A constant pointer to the shared helper, so that tests can write Deliver(handler, id, body)
    // unqualified.
    static constexpr auto Deliver = &testsupport::DeliverReply;
    CArenaHelper& Arena() { return *Player().GetArenaHelper(); }
    CDynamicData& Numbers() { return *Player().GetDynamicData(); }
    // Counts the log lines since the test began, not since the last delivery, so expected values
    // add up over a test.
    int Refused() { return static_cast<int>(LogLinesWith("body refused").size()); }

    // One participant of 30177 with R records.
    static void Participant(Body& body, const std::string& strName, int nLevel, int nCard,
                            const std::vector<std::vector<int>>& vRecords)
    {
        // The body does not say here how many records follow; that number stands once at the head
        // of the message and holds for every participant.
        body.Text(strName).I(nLevel);
        body.Ints({nCard, 10, 3});
        // A line-up is five triples of card, level and star. Only the first is filled, and empty
        // places still take up their three zeros.
        for (int i = 1; i < 5; ++i)
            body.Ints({0, 0, 0});
        for (const std::vector<int>& vRecord : vRecords)
            for (int nValue : vRecord)
                body.I(nValue);
    }

    // Arena 2, the record count, then the participants. A whole message has nine, because the
    // tenth is the player, whom the client adds itself. Fewer can be asked for to make a short
    // body.
    static Body RaceField(int nRecords, int nParticipants = 9)
    {
        Body body;
        body.I(2).I(nRecords);
        for (int i = 0; i < nParticipants; ++i)
        {
            std::vector<std::vector<int>> vRecords;
            // The middle value is the time: round 1 carries 2, 200, 1, and the reader is expected
            // to give 200 for it.
            for (int r = 0; r < nRecords; ++r)
                vRecords.push_back({r + 1, 100 * (r + 1), r});
            Participant(body, "p" + std::to_string(i), 20 + i, i == 0 ? CARD_A : CARD_B, vRecords);
        }
        return body;
    }

    // A race result: the fixed items, then drops, items, friend points, changed cards and rewards.
    static Body RaceResult(bool bWon, const std::vector<std::vector<int>>& vDrops)
    {
        // In order: old arena 1, new arena 2, top arena 2, top rank 3, old rank 5, new rank 4,
        // entries 6, point change 30, place 1, points 1200.
        Body body;
        body.Ints({1, 2, 2, 3, 5, 4, 6, 30, 1, 1200});
        // Of these, the tests read back rune 77, thew 40, coupons 66, level 13 and reward 250.
        body.Ints({77, 40}).U64(5000).Ints({900, 120, 66, 13, 250});
        // Only a won race carries the stage, its 3 stars and the 2 places risen. A lost one goes
        // straight on to the drop count, so the two handlers read different layouts.
        if (bWon)
            body.Ints({STAGE_ARENA, 3, 2});
        body.I(static_cast<int>(vDrops.size()));
        // The first value is the kind of drop: 1 makes the second a card id, 2 an item id.
        for (const std::vector<int>& vDrop : vDrops)
            body.Ints({vDrop[0], vDrop[1]});
        body.Ints({71, 0}).I(9).I(3);
        // One changed card: CARD_A ends at level 7.
        body.I(1).Ints({CARD_A, 500, 7});
        body.I(1).Ints({3, 0, 200});
        return body;
    }

    Server m_server;
};
} // namespace

TEST_F(ArenaProtocolTest, RequestsGoOutByteForByte)
{
    ASSERT_TRUE(testsupport::ConnectLoopback(CGameNetMgr::m_pInstance->GetNetLogic(), m_server));
    CBattleQueueHelper* pQueues = CGameLogicMgr::m_pInstance->GetBattleQueueHelper();
    // Line-up 3 is the only one filled here. Its index is the 3 expected in the bodies of 212 and
    // 215.
    pQueues->SetBattleQueue(3, {CARD_A, 0, 0, 0, 0});
    pQueues->SetNowBattleQueueIndex(3);
    CBattleHelper* pFight = Player().GetBattleHelper();
    pFight->SetRoundIndex(2);
    pFight->SetMonsterDiePos(4);
    Player().GetNewExamLogic()->InitExamParam(2, 12);
    CGameLogicMgr::m_pInstance->GetFriendHelper()->SetHelpedFightFriend(0x0102030405060708ULL);
    // Slots 36 to 40 get 1 to 5, the last five numbers of the tail, so a swapped or shifted slot
    // would show.
    for (int nSlot = 36; nSlot <= 40; ++nSlot)
        Numbers().SetSlot(nSlot, nSlot - 35);
    // Both boxes follow but only the first is won. The tail expects 1, 0, which tells the won
    // flags from these two.
    Numbers().SetSlot(CDynamicData::SLOT_BOX1_FOLLOWS, 1);
    Numbers().SetSlot(CDynamicData::SLOT_BOX2_FOLLOWS, 1);
    Numbers().SetSlot(CDynamicData::SLOT_BOX1_WON, 1);
    Numbers().SetSlot(CDynamicData::SLOT_BOX2_WON, 0);
    // The player's records of rounds 0 and 2: the count says 2, round 1 goes as zeros.
    CArenaPlayer* pSelf = Arena().CreateArenaPlayer(9);
    // 9 is the index by which the player is found among the participants.
    pSelf->m_nIndex = 9;
    // Two records are held, so two go out counting from round 0: 4, 1230, 3 and then zeros. The
    // values 9, 3000, 7 of round 2 are not in the expected body.
    pSelf->PushArenaAnswer(0, 4, 1230, 3);
    pSelf->PushArenaAnswer(2, 9, 3000, 7);
    Arena().m_nArenaPoint = 300;

    // The 12 given to InitExamParam comes out as the second of eight values; the other seven are
    // 10000.
    const Bytes exam = Body().Ints({10000, 12, 10000, 10000, 10000, 10000, 10000, 10000});
    const Bytes tail = Body().U64(0x0102030405060708ULL).Ints({1, 0}).I(0).Ints({1, 2, 3, 4, 5});
    // Each entry has a label, the send call, the message id and the expected body. The calls read
    // the state set above, so that state must stay unchanged until the whole list has run.
    const std::vector<testsupport::SSentRequest> cases = {
        {"208", [] { return CArenaSend::SendEnterArenaScene(2); }, 208, Body().I(2)},
        {"209", [] { return CArenaSend::SendArenaVictory(); }, 209,
         Body().I(2).I(1).I(4).I(2).Ints({4, 1230, 3}).Ints({0, 0, 0}).Add(exam).Add(tail)},
        {"210", [] { return CArenaSend::SendArenaFail(); }, 210, Body().I(2).I(0).Add(exam).Add(tail)},
        {"211", [] { return CArenaSend::SendGetArenaBattleCard(7); }, 211, Body().I(7)},
        {"212", [] { return CArenaSend::SendArenaBattleStart(2); }, 212, Body().Ints({2, 3})},
        {"213", [] { return CArenaSend::SendFinalInit(); }, 213, Body().Byte(0)},
        {"214", [] { return CArenaSend::SendFinalTopDetailInit(); }, 214, Body().Byte(0)},
        {"215", [] { return CArenaSend::SendFinalStart(); }, 215, Body().I(3)},
        {"217", [] { return CArenaSend::SendFinalContinue(1); }, 217, Body().I(1)},
        // Arena 0 is the arena of the player's points.
        {"219", [] { return CArenaSend::SendGetArenaRankData(0, 0); }, 219, Body().Ints({2, 0})},
        {"220", [] { return CArenaSend::SendGetArenaRankBattleQueue(0x1122334455667788ULL); }, 220,
         Body().U64(0x1122334455667788ULL)},
    };
    // A fatal failure inside the helper leaves only the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(testsupport::ExpectRequestsInOrder(m_server, cases));

    // Nothing goes out for an empty line-up, an arena the table lacks or no participant 9.
    pQueues->SetNowBattleQueueIndex(4);
    EXPECT_FALSE(CArenaSend::SendArenaBattleStart(2));
    EXPECT_FALSE(CArenaSend::SendFinalStart());
    // Arena 9 has no record in the table, whereas 0 would have been replaced by the arena of the
    // player's points.
    EXPECT_FALSE(CArenaSend::SendGetArenaRankData(9, 0));
    Arena().m_nArenaPoint = -1;
    EXPECT_FALSE(CArenaSend::SendGetArenaRankData(0, 0));
    // After the reset no participant answers to index 9, so the victory has no records to take.
    pSelf->Reset();
    EXPECT_FALSE(CArenaSend::SendArenaVictory());
    // The return values alone would not show a request that was queued and then reported as
    // failed.
    EXPECT_EQ(0u, CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize());
}

TEST_F(ArenaProtocolTest, RaceFieldFillsTenParticipantsAndRefusesShortBodies)
{
    // Level 8 and star 4 differ from every value in the race field, so they can only have come
    // from the player's own card.
    CCardData* pOwned = Player().GetCardContainer()->AddCard(CARD_B, 8, 4, true, EAddCardSource_Default);
    Player().GetBattleQueue()->SetBattleCardParam(2, pOwned);

    // One count below and one above the six rounds kept. The second delivery goes over the first,
    // so it also shows that participants are refilled and not added to.
    for (int nRecords : {2, 7})
    {
        SCOPED_TRACE(nRecords);
        ASSERT_TRUE(Deliver(&CArenaHandle::ReceiveEnterArenaScene, 30177, RaceField(nRecords)));
        EXPECT_EQ(2, Arena().m_nArenaId);
        for (int i = 0; i < 9; ++i)
        {
            const CArenaPlayer* pOther = Arena().GetArenaPlayer(i);
            ASSERT_NE(nullptr, pOther);
            EXPECT_EQ("p" + std::to_string(i), pOther->m_strName);
            EXPECT_EQ(20 + i, pOther->m_nLevel);
            EXPECT_TRUE(pOther->m_bCardKnown);
            // Rounds 0 to 5 only are kept.
            EXPECT_EQ(nRecords < 6 ? nRecords : 6, pOther->GetAnswerRoundCount());
            ASSERT_NE(nullptr, pOther->GetAnswerParamByRoundNum(1));
            EXPECT_EQ(200, pOther->GetAnswerParamByRoundNum(1)->m_nTime);
        }
        EXPECT_EQ(CARD_A, Arena().GetArenaPlayer(0)->GetCaptainCardId());
        const CArenaPlayer* pSelf = Arena().GetArenaPlayer(9);
        ASSERT_NE(nullptr, pSelf);
        EXPECT_EQ("me", pSelf->m_strName);
        EXPECT_EQ(12, pSelf->m_nLevel);
        // Line-up positions count from 1 and arena cards from 0: the card at position 2 appears as
        // card 1, and the empty position 1 as card id 0.
        EXPECT_EQ(0, pSelf->GetArenaCard(0)->m_nCardId);
        EXPECT_EQ(CARD_B, pSelf->GetArenaCard(1)->m_nCardId);
        EXPECT_EQ(8, pSelf->GetArenaCard(1)->m_nLevel);
        EXPECT_EQ(4, pSelf->GetArenaCard(1)->m_nStar);
        // The message holds no records for the player, who starts the race without answers.
        EXPECT_EQ(0, pSelf->GetAnswerRoundCount());
    }

    // Short of nine participants, or a record count the body cannot hold: refused whole.
    Arena().m_nArenaId = 5;
    // Set to 5 beforehand, since the refused bodies name arena 2 or 3; an id written before the
    // check would be noticed.
    Body eight = RaceField(1, 8);
    Body lying;
    // Claims 1000 records for each participant and then ends.
    lying.I(3).I(1000);
    for (Bytes body : {Bytes(eight), RaceField(2).Cut(1), Bytes(lying)})
        EXPECT_FALSE(Deliver(&CArenaHandle::ReceiveEnterArenaScene, 30177, body));
    EXPECT_EQ(3, Refused());
    EXPECT_EQ(5, Arena().m_nArenaId);
    EXPECT_EQ("p0", Arena().GetArenaPlayer(0)->m_strName);
}

TEST_F(ArenaProtocolTest, RaceResultsFillTheResultAndThePromotionRows)
{
    // Starts at level 5, so the 7 read later must come from the changed card in the result.
    Player().GetCardContainer()->AddCard(CARD_A, 5, 1, true, EAddCardSource_Default);
    // The coupon change is worked out from the old amount: 66 in the body less these 10 gives 56.
    Numbers().SetSlot(CDynamicData::SLOT_COUPON, 10);
    // A marker no body carries, used to tell a flag left alone from one written as 0 or 1.
    Arena().m_bExtraRow = 7;
    // This row must be gone after a result without promotion rows, though the flag above stays.
    Arena().SetPromoteRankData(1, 0, "old", 5);

    // Ending after item 13: no promotion rows, the extra-row flag as it was.
    ASSERT_TRUE(
        Deliver(&CArenaHandle::ReceiveArenaVictory, 30180, RaceResult(true, {{1, CARD_B}, {2, 61}, {1, 9}})));
    EXPECT_EQ(1, Arena().m_nOldArenaId);
    EXPECT_EQ(2, Arena().m_nNewArenaId);
    EXPECT_EQ(2, Arena().m_nTopArenaId);
    EXPECT_EQ(3, Arena().m_nTopRank);
    EXPECT_EQ(5, Arena().m_nOldRank);
    EXPECT_EQ(4, Arena().m_nNewRank);
    EXPECT_EQ(6, Numbers().GetSlot(CDynamicData::SLOT_ARENA_ENTRIES));
    EXPECT_EQ(30, Arena().m_nPointChange);
    EXPECT_EQ(1, Arena().m_nRacePlace);
    EXPECT_EQ(1200, Arena().m_nArenaPoint);
    EXPECT_EQ(77, Numbers().GetRune());
    EXPECT_EQ(40, Numbers().GetCurThew());
    EXPECT_EQ(66, Numbers().GetSlot(CDynamicData::SLOT_COUPON));
    EXPECT_EQ(56, Arena().m_nCouponChange);
    EXPECT_EQ(13, Numbers().GetCurLevel());
    EXPECT_EQ(250, Arena().m_nReward);
    EXPECT_EQ(2, Arena().m_nRankRise);
    EXPECT_EQ(3, Player().GetFubenMgr()->GetFubenBaseDataById(STAGE_ARENA)->nStar);
    // The unknown card is skipped; the item and the extra item are won.
    const std::vector<DropParam>& vWon = Player().GetClientBattleCache()->GetDropWon();
    // Three drops are sent, but card 9 is unknown, which leaves CARD_B and item 61; the extra item
    // 71 makes the third.
    ASSERT_EQ(3u, vWon.size());
    EXPECT_EQ(CARD_B, vWon[0].nId);
    EXPECT_EQ(61, vWon[1].nId);
    EXPECT_EQ(71, vWon[2].nId);
    EXPECT_NE(nullptr, Player().GetCardContainer()->GetCardDataByItemID(CARD_B));
    EXPECT_EQ(7, Player().GetCardContainer()->GetCardDataByItemID(CARD_A)->GetLevel());
    EXPECT_TRUE(Arena().GetPromoteRankData().empty());
    EXPECT_EQ(7, Arena().m_bExtraRow);

    // With promotion rows: the flag, then rows while whole ones remain, up to their count.
    Body promoted = RaceResult(false, {});
    // Announces five rows, but two whole ones follow, and a third that breaks off after its place,
    // without points or name. That one is dropped and the message is still accepted.
    promoted.Byte(1).I(5);
    promoted.U64(42).I(0).I(1500).Text("top");
    promoted.U64(43).I(1).I(1400).Text("second");
    promoted.U64(44).I(2);
    const int nStars = Player().GetFubenMgr()->GetFubenBaseDataById(STAGE_ARENA)->nStar;
    // A marker: a lost race sends no places risen, so the 9 has to survive.
    Arena().m_nRankRise = 9;
    ASSERT_TRUE(Deliver(&CArenaHandle::ReceiveArenaFail, 30187, promoted));
    EXPECT_EQ(1, Arena().m_bExtraRow);
    ASSERT_EQ(2u, Arena().GetPromoteRankData().size());
    EXPECT_EQ("second", Arena().GetPromoteRankData()[1].m_strName);
    EXPECT_EQ(43u, Arena().GetPromoteRankData()[1].m_nPlayerId);
    // A lost race touches neither the stars nor the places risen.
    EXPECT_EQ(nStars, Player().GetFubenMgr()->GetFubenBaseDataById(STAGE_ARENA)->nStar);
    EXPECT_EQ(9, Arena().m_nRankRise);

    // A drop count the body cannot hold: nothing changes.
    Body lying;
    // Laid out as a won race: twelve numbers, the 64-bit value, five more numbers and the three
    // won ones, then a drop count of 100000 with nothing behind it.
    lying.Ints({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}).U64(1).Ints({4, 4, 4, 4, 4, 4, 4, 4}).I(100000);
    // Neither refused body carries 3 here (they have 4 and 77), so this one value covers both. The
    // old arena id below is 1 in the shortened body too and tells only about the first.
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 3);
    EXPECT_FALSE(Deliver(&CArenaHandle::ReceiveArenaVictory, 30180, lying));
    // Only the last value, in the rewards, is missing, yet nothing before it may be applied: the
    // body has to be checked to its end before the first write.
    EXPECT_FALSE(Deliver(&CArenaHandle::ReceiveArenaVictory, 30180, RaceResult(true, {}).Cut(4)));
    EXPECT_EQ(3, Numbers().GetRune());
    EXPECT_EQ(1, Arena().m_nOldArenaId);
    EXPECT_EQ(2, Refused());
}

TEST_F(ArenaProtocolTest, TournamentRepliesAndLineUps)
{
    CFinalMgr* pFinal = Player().GetFinalMgr();
    pFinal->m_nFinalId = 4;
    // 30184 needs its twelve fixed bytes.
    EXPECT_FALSE(Deliver(&CArenaHandle::ReceiveFinalVictory, 30184, Body().I(3).U64(700).Cut(1)));
    EXPECT_EQ(4, pFinal->m_nFinalId);
    EXPECT_EQ(1, Refused());

    // 30183 naming an unknown tournament: the entries, continues and the cleared cache stay
    // changed, nothing starts.
    Player().GetClientBattleCache()->AddIndexParam(0, std::vector<MobParam>(1));
    // The round count of the running fight, apart from that of the cache. It stays 9 as long as no
    // tournament fight starts.
    Player().GetBattleHelper()->SetRoundCount(9);
    Numbers().SetSlot(CDynamicData::SLOT_BOX1_WON, 1);
    ASSERT_TRUE(Deliver(&CArenaHandle::ReceiveFinalStart, 30183,
                        Body().Ints({2, 3, 77, 1}).I(1).Ints({0, 1, CARD_B, 3})));
    EXPECT_EQ(2, Numbers().GetSlot(CDynamicData::SLOT_FINAL_ENTRIES));
    EXPECT_EQ(3, pFinal->m_nContinueNum);
    EXPECT_EQ(0, Numbers().GetSlot(CDynamicData::SLOT_BOX1_WON));
    EXPECT_EQ(4, pFinal->m_nFinalId);
    // The body did bring one round with a monster; with the tournament unknown, the cache is
    // emptied and that round is not stored.
    EXPECT_EQ(0, Player().GetClientBattleCache()->GetRoundCount());
    EXPECT_EQ(9, Player().GetBattleHelper()->GetRoundCount());
    // A tournament whose stage the table lacks stops after taking the id and the stage.
    AddRecord<CFinalData>(TABLE_FINAL, 6)->SetStageId(999);
    ASSERT_TRUE(Deliver(&CArenaHandle::ReceiveFinalStart, 30183, Body().Ints({2, 3, 6, 1}).I(0)));
    EXPECT_EQ(6, pFinal->m_nFinalId);
    EXPECT_EQ(999, Numbers().GetCurFubenId());
    EXPECT_EQ(9, Player().GetBattleHelper()->GetRoundCount());
    // A monster count that lies is refused whole.
    EXPECT_FALSE(
        Deliver(&CArenaHandle::ReceiveFinalStart, 30183, Body().Ints({5, 5, 6, 1}).I(1).Ints({0, 50})));
    // The refused body said 5, so the 2 from the earlier reply shows that even the entries were
    // not written.
    EXPECT_EQ(2, Numbers().GetSlot(CDynamicData::SLOT_FINAL_ENTRIES));

    // 30178 for a participant not known changes nobody; for a known one the cards count.
    CArenaPlayer* pOther = Arena().CreateArenaPlayer(0);
    // Slot 0 but index 4: the reply names 4, so the participant is found by index and not by slot.
    pOther->m_nIndex = 4;
    Body cards;
    cards.I(4);
    // Levels 10 to 14, one for each place, so the last card must read 14.
    for (int i = 0; i < 5; ++i)
        cards.Ints({CARD_A, 10 + i, 2});
    ASSERT_TRUE(Deliver(&CArenaHandle::ReceiveGetArenaBattleCard, 30178, cards));
    EXPECT_TRUE(pOther->m_bCardKnown);
    EXPECT_EQ(14, pOther->GetArenaCard(4)->m_nLevel);
    Body unknown;
    unknown.I(8);
    for (int i = 0; i < 5; ++i)
        unknown.Ints({CARD_B, 1, 1});
    // An unknown participant is not an error: the body is well formed and the handler reports
    // success.
    ASSERT_TRUE(Deliver(&CArenaHandle::ReceiveGetArenaBattleCard, 30178, unknown));
    EXPECT_EQ(CARD_A, pOther->GetArenaCard(0)->m_nCardId);

    // A foreign id, no body or an empty body changes nothing.
    Bytes none;
    // The body itself was accepted above; only the message id differs.
    EXPECT_FALSE(Deliver(&CArenaHandle::ReceiveGetArenaBattleCard, 30177, cards));
    // The length given is the right one for 30184, so the refusal rests on the missing body alone.
    EXPECT_FALSE(CArenaHandle::ReceiveFinalVictory(30184, 0, 0, 0, nullptr, 12));
    EXPECT_FALSE(Deliver(&CArenaHandle::ReceiveArenaBattleStart, 30179, none));
}

TEST_F(ArenaProtocolTest, RankingPageRowsAreBoundedByTheBody)
{
    // A page replaces the rows held before, so this one must not be counted among the two read
    // below.
    Arena().AddArenaRankData(1, 1, "stale", 0);
    Body page;
    // The second number is the row count, 3 here. Each row is place, player id, points and name.
    page.Ints({2, 3, 1, 4});
    page.I(0).U64(90).I(2000).Text("first");
    page.I(1).U64(91).I(1900).Text("second");
    // Up to n rows while bytes remain: two of three.
    ASSERT_TRUE(Deliver(&CArenaHandle::ReceiveGetArenaRankData, 30188, page));
    ASSERT_EQ(2u, Arena().GetArenaRankData().size());
    EXPECT_EQ("second", Arena().GetArenaRankData()[1].m_strName);
    EXPECT_EQ(91u, Arena().GetArenaRankData()[1].m_nPlayerId);
    // A count far beyond the body reads only the rows there; a body short of its four fixed
    // fields is refused and the rows stay.
    ASSERT_TRUE(Deliver(&CArenaHandle::ReceiveGetArenaRankData, 30188,
                        Body().Ints({2, 1000000, 1, 1}).I(0).U64(92).I(10).Text("only")));
    ASSERT_EQ(1u, Arena().GetArenaRankData().size());
    EXPECT_FALSE(Deliver(&CArenaHandle::ReceiveGetArenaRankData, 30188, Body().Ints({2, 1, 1})));
    EXPECT_EQ(1u, Arena().GetArenaRankData().size());
    // Only the body without its fixed fields counts as refused; too high a row count is simply cut
    // down to the rows present.
    EXPECT_EQ(1, Refused());
}
