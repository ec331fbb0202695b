/*
 * Checks the PvP state object by itself, then the bytes of each request and the effect of each
 * reply handler. Requests travel over a real loopback connection and are compared in order, while
 * replies skip the socket: a body is built by hand and passed straight to its handler. The
 * handlers write into the player's shared PvP state, number slots and battle queues, and the tests
 * read these back together with the panels that open. Several replies depend on an earlier one, as
 * the fight start uses the line-up stored by the challenge answer. Truncated bodies must leave
 * state and panels untouched.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Text.h"

#include "devserver/BodyBuilder.h"
#include "devserver/LoopbackGameServer.h"
#include "support/ConsoleCapture.h"
#include "support/LoopbackConnect.h"
#include "support/PvpScreenFixture.h"
#include "support/ReplyDelivery.h"

#include "UI/arena/PVPOverUI.h"
#include "arena/PvpHandle.h"
#include "arena/PvpSend.h"
#include "battle/BattleHelper.h"
#include "battle/ClientBattleCache.h"
#include "player/BattleQueueHelper.h"
#include "player/CardContainer.h"
#include "quiz/NewExamLogic.h"
#include "tables/CardParam.h"
#include "tables/FubenBase.h"

// The PvP state, its requests over the loopback server and its replies read whole and
// bounded, with the screens they open on the repository's layouts.

namespace
{
using Bytes = std::vector<unsigned char>;
using Server = CLoopbackGameServer;
using testsupport::AddTableRecord;
using testsupport::Body;
using Reply = HandleFun;

const int CARD_A = 700;
const int CARD_B = 701;

class PvpProtocolTest : public PvpScreenFixture
{
protected:
    void SetUp() override
    {
        PvpScreenFixture::SetUp();
        // Both cards get a table row and are owned by the player, because a line-up with a card
        // that is not owned starts no fight. Their hero types come out as 1 and 2.
        for (int nCard : {CARD_A, CARD_B})
        {
            AddTableRecord<CCardParam>(TABLE_CARD, nCard)->SetHeroType(nCard - CARD_A + 1);
            CPlayer::m_pInstance->GetCardContainer()->AddCard(nCard, 3, 2, true, EAddCardSource_Default);
        }
    }
    void TearDown() override
    {
        // Only the request test connects the server, so Stop also runs on one that was never used.
        m_server.Stop();
        PvpScreenFixture::TearDown();
    }
    static constexpr auto Deliver = &testsupport::DeliverReply;
    static CBattleQueueHelper& Queues() { return *CGameLogicMgr::m_pInstance->GetBattleQueueHelper(); }
    // The "body refused" lines written so far.
    int Refused()
    {
        const std::string strText = m_console.text();
        int nLines = 0;
        // The log is never cleared, so callers take this count before a delivery and compare with
        // it afterwards.
        for (size_t nPos = 0; (nPos = strText.find("body refused", nPos)) != std::string::npos; ++nPos)
            ++nLines;
        return nLines;
    }
    // The header of 30207, then an opponent when its index is given.
    static Body ChallengeList(uint64_t uLastChallenge, int nIndex = -100, int nRank = 4)
    {
        Body body;
        // In order: own rank 6, challenge count 2, the 64-bit time of the last challenge, top rank
        // 3 and the new-result flag.
        body.Ints({6, 2}).U64(uLastChallenge).I(3).Byte(1);
        // The mark for "no opponent" is -100 and not -1, because small negative indexes are
        // themselves test input. The player id follows the index: index 1 gives 1001.
        if (nIndex != -100)
            body.Ints({nIndex, CARD_A, 2, nRank, 900}).U64(1000 + nIndex).Text("rival");
        return body;
    }
    // 30208 code 9 with the five card ids (level 10, stars 2), rates 10 to 80 and a name.
    static Body Challenge(const std::vector<int>& vCards)
    {
        Body body;
        body.Ints({9, 1500});
        for (int nCard : vCards)
            body.Ints({nCard, 10, 2});
        body.Ints({10, 20, 30, 40, 50, 60, 70, 80}).Text("rival");
        return body;
    }

    Server m_server;
    testsupport::ConsoleCapture m_console;
};
} // namespace

TEST_F(PvpProtocolTest, StateKeepsOpponentsAndTheChallengedLineUp)
{
    CPVPCom pvp;
    EXPECT_EQ(100, pvp.GetPVPOtherLevel());
    EXPECT_EQ(5001, CPVPCom::GetFubenId());
    pvp.AddRole(0, 1, 1, 0, 10, "a", 1);
    pvp.AddRole(5, 2, 1, 1, 20, "b", 2);  // past the end: appended as the second
    pvp.AddRole(-1, 3, 1, 2, 30, "c", 3); // negative: appended, never an index
    pvp.AddRole(1, 4, 1, 3, 40, "d", 4);  // overwrites the second
    ASSERT_EQ(3, pvp.GetRoleSize());
    EXPECT_EQ("a", pvp.GetRole(0)->strName);
    EXPECT_EQ("d", pvp.GetRole(1)->strName);
    EXPECT_EQ("c", pvp.GetRole(2)->strName);
    EXPECT_EQ(nullptr, pvp.GetRole(3));
    EXPECT_EQ(nullptr, pvp.GetRole(-1));

    pvp.AddChallengeObj(3, 9, 1, 1);
    pvp.AddChallengeObj(1, 0, 1, 1); // no card: ignored
    // The size is the highest filled slot plus one, here 3 + 1 = 4. The gaps below it read as
    // null, so whoever walks the slots has to check each one.
    EXPECT_EQ(4, pvp.GetChallengeObjSize());
    EXPECT_EQ(nullptr, pvp.GetChallengeObjByIndex(1));
    EXPECT_EQ(9, pvp.GetChallengeObjByIndex(3)->nCardId);

    // Rates are numbered from 1 to 8. A write to 9 is dropped and reading it gives 0.
    pvp.SetChallengeRight(8, 70);
    pvp.SetChallengeRight(9, 90);
    EXPECT_EQ(70, pvp.GetChallengeRight(8));
    EXPECT_EQ(0, pvp.GetChallengeRight(9));

    pvp.SetPvpCoin(5);
    pvp.SetNewResult(true);
    pvp.SetChallengeCount(2);
    // Reset clears the opponents, the line-up, the coin and the result flag, but the challenge
    // count of 2 survives it.
    pvp.Reset();
    EXPECT_EQ(0, pvp.GetRoleSize());
    EXPECT_EQ(0, pvp.GetChallengeObjSize());
    EXPECT_EQ(0, pvp.GetPvpCoin());
    EXPECT_FALSE(pvp.GetNewResult());
    EXPECT_EQ(2, pvp.GetChallengeCount());
}

TEST_F(PvpProtocolTest, RequestsGoOutByteForByte)
{
    ASSERT_TRUE(testsupport::ConnectLoopback(CGameNetMgr::m_pInstance->GetNetLogic(), m_server));
    // This 7 must turn up in the bodies of 250 and 251, right after the exam block and the zero
    // that follows it.
    Numbers().SetSlot(CDynamicData::SLOT_SHOW_RIGHT_ITEM, 7);
    // The confirm request 258 is sent only with a card in the attack line-up.
    Queues().SetBattleQueue(CBattleQueueHelper::PVP_CHALLENGE_INDEX, {CARD_A});
    // Requests that carry no data still send a body of one zero byte.
    const Bytes filler = Body().Byte(0);
    const Bytes exam = Body().Ints({10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000});
    // The 64-bit arguments have eight different bytes, so a swapped half, a wrong byte order or a
    // cut to 32 bits would show. In 250 and 251 the zero after the exam block is the number of
    // answer statistics, none here.
    const std::vector<testsupport::SSentRequest> cases = {
        {"248", [] { return CPvpSend::SendGetPvpChallengeList(); }, 248, filler},
        {"249", [] { return CPvpSend::SendPvpChallenge(1, 4, 0x0102030405060708ULL); }, 249,
         Body().Ints({1, 4}).U64(0x0102030405060708ULL)},
        {"250", [] { return CPvpSend::SendPvpChallengeWin(); }, 250,
         Body().Add(exam).I(0).Ints({7, 0, 0, 0, 0})},
        {"251", [] { return CPvpSend::SendPvpChallengeFail(); }, 251,
         Body().Add(exam).I(0).Ints({7, 0, 0, 0, 0})},
        {"252", [] { return CPvpSend::SendGetPvpChallengeInfo(0x1122334455667788ULL); }, 252,
         Body().U64(0x1122334455667788ULL)},
        {"253", [] { return CPvpSend::SendGetPvpRank(); }, 253, filler},
        {"254", [] { return CPvpSend::SendGetPvpResultList(); }, 254, filler},
        {"255", [] { return CPvpSend::SendAddPVPEnterNum(); }, 255, filler},
        {"256", [] { return CPvpSend::SendClearPVPCD(); }, 256, filler},
        {"257", [] { return CPvpSend::SendGetDefenceBattleQueue(); }, 257, filler},
        {"258", [] { return CPvpSend::SendPvpChallengeConfirm(); }, 258, filler},
        {"259", [] { return CPvpSend::SendAddVipPVPBuyNum(); }, 259, filler},
    };
    // A fatal failure inside the helper only leaves the helper. The wrapper ends the test as well,
    // so the checks below do not run on a broken connection.
    ASSERT_NO_FATAL_FAILURE(testsupport::ExpectRequestsInOrder(m_server, cases));

    // An empty attack line-up is refused with prompt 45 before anything goes out.
    Queues().SetBattleQueue(CBattleQueueHelper::PVP_CHALLENGE_INDEX, {});
    EXPECT_FALSE(CPvpSend::SendPvpChallengeConfirm());
    EXPECT_EQ("prompt 45", NextPrompt());
    // The false result alone would not prove that nothing was queued for sending.
    EXPECT_EQ(0u, CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize());
}

TEST_F(PvpProtocolTest, ChallengeListRepliesFillTheListAndTheCoolDownIn64Bits)
{
    // Past 2^32 the time and the cool-down stay whole.
    const uint64_t uLast = 0x100000010ULL;
    struct SCase
    {
        const char* szWhat;
        int nIndex;
        std::vector<std::string> vBefore;
        int nExpectRoles;
    };
    const SCase cases[] = {
        {"header only keeps the list", -100, {"x", "y"}, 2},
        {"index 0 empties it first", 0, {"x", "y"}, 1},
        {"index 2 with one stored appends", 2, {"x"}, 2},
        {"a negative index appends", -3, {"x"}, 2},
        {"index 1 overwrites", 1, {"x", "y"}, 2},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        Pvp().ClearAllRole();
        // The old entries use another card, rank and name, so an entry left in place can be told
        // from the "rival" of the reply.
        for (size_t i = 0; i < c.vBefore.size(); ++i)
            Pvp().AddRole(static_cast<int>(i), CARD_B, 1, 9, 1, c.vBefore[i], 1);
        ASSERT_TRUE(Deliver(&CPvpHandle::ReceiveGetPvpChallengeList, 30207, ChallengeList(uLast, c.nIndex)));
        EXPECT_EQ(c.nExpectRoles, Pvp().GetRoleSize());
        // The stored time is that of the last challenge plus the 600 s wait, not the value of the
        // reply itself.
        EXPECT_EQ(uLast + 600, Pvp().GetChallengeTime());
        EXPECT_EQ(6, Pvp().GetMyRank());
        EXPECT_EQ(3, Pvp().GetTopRank());
        EXPECT_EQ(2, Pvp().GetChallengeCount());
        EXPECT_TRUE(Pvp().GetNewResult());
        EXPECT_TRUE(Shown(EUIType_PVPUI));
    }
    // The last case put the reply over "y" at index 1, hence the id 1000 + 1.
    EXPECT_EQ("rival", Pvp().GetRole(1)->strName);
    EXPECT_EQ(1001u, Pvp().GetRole(1)->uPlayerId);

    // A short body changes nothing and opens nothing.
    m_pUI->ShowPanel(EUIType_PVPEnterUI);
    Bytes shortBody = ChallengeList(5, 0);
    // The cut falls inside the name, the last field, after all numbers could be read. Had they
    // been applied early, index 0 would leave one opponent and the time would be 605.
    shortBody.resize(shortBody.size() - 3);
    const int nBefore = Refused();
    EXPECT_FALSE(Deliver(&CPvpHandle::ReceiveGetPvpChallengeList, 30207, shortBody));
    EXPECT_EQ(nBefore + 1, Refused());
    EXPECT_EQ(2, Pvp().GetRoleSize());
    EXPECT_EQ(uLast + 600, Pvp().GetChallengeTime());
    EXPECT_FALSE(Shown(EUIType_PVPUI));
}

TEST_F(PvpProtocolTest, ChallengeAnswerShowsItsCodeOrTheConfirmation)
{
    for (int nCode = 0; nCode <= 8; ++nCode)
    {
        SCOPED_TRACE(nCode);
        // Codes 0 to 8 come with no further data, so the handler must not ask for the line-up
        // before it knows the code is 9. The texts run from 196 to 204.
        ASSERT_TRUE(Deliver(&CPvpHandle::ReceivePvpChallenge, 30208, Body().I(nCode)));
        EXPECT_EQ(196 + nCode, BoxText());
    }
    // All five ids 0: the line-up is empty and nothing opens.
    Pvp().AddChallengeObj(0, CARD_A, 1, 1);
    Deliver(&CPvpHandle::ReceivePvpChallenge, 30208, Challenge({0, 0, 0, 0, 0}));
    EXPECT_EQ(0, Pvp().GetChallengeObjSize());
    EXPECT_FALSE(Shown(EUIType_PVPFightConfirUI));

    ASSERT_TRUE(Deliver(&CPvpHandle::ReceivePvpChallenge, 30208, Challenge({0, CARD_A, 0, CARD_B, 0})));
    // Cards keep their slot from the reply: the last one is in slot 3, so the size is 4, with null
    // in slots 0 and 2.
    EXPECT_EQ(4, Pvp().GetChallengeObjSize());
    EXPECT_EQ(nullptr, Pvp().GetChallengeObjByIndex(0));
    EXPECT_EQ(nullptr, Pvp().GetChallengeObjByIndex(2));
    EXPECT_EQ(CARD_B, Pvp().GetChallengeObjByIndex(3)->nCardId);
    // The eight rates of the reply are stored from number 1 on, so 10 is the first and 80 the
    // eighth.
    EXPECT_EQ(10, Pvp().GetChallengeRight(1));
    EXPECT_EQ(80, Pvp().GetChallengeRight(8));
    EXPECT_EQ(1500, Pvp().GetOtherFight());
    EXPECT_EQ("rival", Pvp().GetOtherName());
    EXPECT_TRUE(Shown(EUIType_PVPFightConfirUI));

    // A line-up cut short is refused whole: the one stored stays.
    Bytes shortBody = Challenge({CARD_A, 0, 0, 0, 0});
    // 20 bytes are five ints: the code, 1500 and one complete card. The handler finds a usable
    // first card and then runs out, so it must read everything before it replaces the stored
    // line-up.
    shortBody.resize(20);
    EXPECT_FALSE(Deliver(&CPvpHandle::ReceivePvpChallenge, 30208, shortBody));
    EXPECT_EQ(4, Pvp().GetChallengeObjSize());
}

TEST_F(PvpProtocolTest, FightStartPlacesTheAttackLineUpAndTheChallengedSlots)
{
    AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 5001);
    Queues().SetBattleQueue(CBattleQueueHelper::PVP_CHALLENGE_INDEX, {CARD_A, CARD_B});
    // The confirm reply brings no cards. The enemies come from the line-up stored here, so this
    // reply has to be delivered first.
    ASSERT_TRUE(Deliver(&CPvpHandle::ReceivePvpChallenge, 30208, Challenge({0, CARD_A, 0, CARD_B, 0})));
    ASSERT_TRUE(
        Deliver(&CPvpHandle::ReceivePvpChallengeConfirm, 30217, Body().Ints({9, 3}).Text("a").Text("b")))
        << m_console.text();
    // The 3 after code 9 is the new challenge count.
    EXPECT_EQ(3, Pvp().GetChallengeCount());
    EXPECT_EQ(7, Numbers().GetFightKind());
    EXPECT_EQ(5001, Numbers().GetCurFubenId());
    CClientBattleCache* pCache = CPlayer::m_pInstance->GetClientBattleCache();
    std::vector<MobParam> vMobs;
    ASSERT_TRUE(pCache->GetIndexParam(0, vMobs));
    ASSERT_EQ(2u, vMobs.size());
    // Battle positions count from 1 and keep the gaps of the line-up: slots 1 and 3 become
    // positions 2 and 4.
    EXPECT_EQ(2, vMobs[0].m_nPos);
    EXPECT_EQ(CARD_A, vMobs[0].m_nCardId);
    EXPECT_EQ(4, vMobs[1].m_nPos);
    EXPECT_EQ(10, vMobs[1].m_nLevel);
    // The player's own cards count from 1 too, so position 2 holds the second card of the queue.
    ASSERT_NE(nullptr, pCache->GetAttackParam(2));
    EXPECT_EQ(CARD_B, pCache->GetAttackParam(2)->m_nCardId);

    // A code stops it with its text; a card no longer owned starts nothing.
    ASSERT_TRUE(Deliver(&CPvpHandle::ReceivePvpChallengeConfirm, 30217, Body().I(3)));
    // Same text range as for the challenge answer: 196 + 3.
    EXPECT_EQ(199, BoxText());
    Queues().SetBattleQueue(CBattleQueueHelper::PVP_CHALLENGE_INDEX, {CARD_A, 999});
    // The first start left the kind at 7. It is set to 1 so that a second start would be noticed.
    // The count of 4 in the refused reply must not be stored either.
    Numbers().SetSlot(CDynamicData::SLOT_FIGHT_KIND, 1);
    EXPECT_FALSE(Deliver(&CPvpHandle::ReceivePvpChallengeConfirm, 30217, Body().Ints({9, 4})));
    EXPECT_EQ(1, Numbers().GetFightKind());
    EXPECT_EQ(3, Pvp().GetChallengeCount());
}

TEST_F(PvpProtocolTest, ResultsAreReadWholeAndShowSigned64BitGains)
{
    // Gold past the low word's sign bit and beyond 32 bits, coin falling after a defeat.
    const uint64_t uOldGold = 0x80000010ULL;
    struct SCase
    {
        unsigned short uId;
        uint64_t uGold;
        int nCoin;
        int nGoldText;
        int nCoinText;
        int nEffect;
    };
    // The texts show the new value minus the old: coin 130 - 100 = 30 and 90 - 100 = -10. The
    // third gold gain does not fit an int and is shown as INT32_MAX, while the stored gold keeps
    // its full value.
    const SCase cases[] = {
        {30209, uOldGold + 250, 130, 250, 30, 154},
        {30210, uOldGold - 40, 90, -40, -10, 155},
        {30209, uOldGold + 0x300000000ULL, 100, INT32_MAX, 0, 154},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nGoldText);
        // Gold and coin go back to their old values for each case, because the handler overwrites
        // them and the shown gain is measured against what was stored before.
        Numbers().SetGold(uOldGold);
        Pvp().SetPvpCoin(100);
        Reply pReply =
            c.uId == 30209 ? &CPvpHandle::ReceivePvpChallengeWin : &CPvpHandle::ReceivePvpChallengeFail;
        ASSERT_TRUE(Deliver(pReply, c.uId, Body().Ints({12, 333}).U64(c.uGold).I(c.nCoin)));
        EXPECT_EQ(12, Pvp().GetMyRank());
        EXPECT_EQ(333, Numbers().GetRune());
        EXPECT_EQ(c.uGold, Numbers().GetGold());
        EXPECT_EQ(1, Numbers().GetFightKind());
        ASSERT_TRUE(Shown(EUIType_PVPOverUI));
        EXPECT_EQ(std::to_string(c.nGoldText), TextOf(Ctrl(EUIType_PVPOverUI, 1799)));
        EXPECT_EQ(std::to_string(c.nCoinText), TextOf(Ctrl(EUIType_PVPOverUI, 1800)));
        EXPECT_NE(0, m_pUI->FindUI<CPVPOverUI>(EUIType_PVPOverUI)->GetEffectId());
        // Closed again so that the next case, and the short bodies after the loop, start without
        // an open result.
        m_pUI->HidePanelDirect(EUIType_PVPOverUI);
    }

    // 19 bytes: one log line, nothing changes and the result does not open.
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 5);
    for (unsigned short uId : {30209, 30210})
    {
        Bytes body = Body().Ints({1, 2}).U64(3).I(4);
        body.pop_back();
        const int nBefore = Refused();
        Reply pReply =
            uId == 30209 ? &CPvpHandle::ReceivePvpChallengeWin : &CPvpHandle::ReceivePvpChallengeFail;
        EXPECT_FALSE(Deliver(pReply, uId, body));
        // An empty body is refused as well but writes no log line, so the two deliveries together
        // add just one.
        EXPECT_FALSE(Deliver(pReply, uId, Bytes()));
        EXPECT_EQ(nBefore + 1, Refused());
        EXPECT_EQ(5, Numbers().GetRune());
        EXPECT_EQ(12, Pvp().GetMyRank());
        EXPECT_FALSE(Shown(EUIType_PVPOverUI));
    }
}

TEST_F(PvpProtocolTest, CountAndCoolDownRepliesStoreWhatTheirCodeAllows)
{
    Pvp().SetChallengeCount(1);
    // With code 1 the rune is stored, but the 3 is not taken as the new count. Code 2 below stores
    // both.
    ASSERT_TRUE(Deliver(&CPvpHandle::ReceiveAddPVPEnterNum, 30214, Body().Ints({1, 44, 3})));
    EXPECT_EQ(44, Numbers().GetRune());
    EXPECT_EQ(1, Pvp().GetChallengeCount());
    EXPECT_EQ(205, BoxText());
    ASSERT_TRUE(Deliver(&CPvpHandle::ReceiveAddPVPEnterNum, 30214, Body().Ints({2, 40, 3})));
    EXPECT_EQ(3, Pvp().GetChallengeCount());

    ASSERT_TRUE(Deliver(&CPvpHandle::ReceivePvpAddVipBuyTimes, 30219, Body().Ints({1, 30, 4, 2})));
    EXPECT_EQ(30, Numbers().GetRune());
    EXPECT_EQ(4, Pvp().GetChallengeCount());
    EXPECT_EQ(2, Pvp().GetVipChallengeCount());

    // The time has bit 31 set, so it would turn negative in a signed 32-bit field.
    ASSERT_TRUE(Deliver(&CPvpHandle::ReceiveClearPVPCD, 30215, Body().Ints({1, 20}).U64(0x90000000ULL)));
    EXPECT_EQ(0x90000000ULL + 600, Pvp().GetChallengeTime());
    EXPECT_EQ(206, BoxText());
    // Code 0 comes without a time, and the cool-down stored before must stay.
    EXPECT_FALSE(Deliver(&CPvpHandle::ReceiveClearPVPCD, 30215, Body().Ints({0, 20})));
    EXPECT_EQ(0x90000000ULL + 600, Pvp().GetChallengeTime());
}

TEST_F(PvpProtocolTest, LineUpRepliesFillTheDefenceAndTheOpponentView)
{
    // The body is three groups of three ints that start with the card id, so the cards land in
    // slots 0 and 2 of queue 11 and slot 1 is empty.
    ASSERT_TRUE(Deliver(&CPvpHandle::ReceiveGetDefenceBattleQueue, 30216,
                        Body().Ints({CARD_A, 0, 0, 0, 0, 0, CARD_B, 1, 1})));
    EXPECT_EQ(CARD_A, Queues().GetBattleQueueCardItemID(11, 0));
    EXPECT_EQ(CARD_B, Queues().GetBattleQueueCardItemID(11, 2));
    EXPECT_TRUE(Shown(EUIType_PVPDefendUI));

    // All five ids 0 leave every head hidden; the rank shows plus 1.
    Body view;
    for (int i = 0; i < 5; ++i)
        view.Ints({0, 3});
    view.Ints({8, 1200}).Text("rival");
    ASSERT_TRUE(Deliver(&CPvpHandle::ReceiveGetPvpChallengeInfo, 30211, view));
    ASSERT_TRUE(Shown(EUIType_PVPRoleBattleQueueInfoUI));
    EXPECT_EQ("rival", TextOf(Ctrl(EUIType_PVPRoleBattleQueueInfoUI, 358)));
    EXPECT_EQ("9", TextOf(Ctrl(EUIType_PVPRoleBattleQueueInfoUI, 360)));
    EXPECT_EQ(0, VisibleHeads(m_pUI->GetUI(EUIType_PVPRoleBattleQueueInfoUI)->GetRootWidget()));
    m_pUI->HidePanelDirect(EUIType_PVPRoleBattleQueueInfoUI);
    Bytes shortBody = view;
    // 10 bytes hold the first pair and half of the next int, so the cut is in the middle of a
    // number.
    shortBody.resize(10);
    EXPECT_FALSE(Deliver(&CPvpHandle::ReceiveGetPvpChallengeInfo, 30211, shortBody));
    EXPECT_FALSE(Shown(EUIType_PVPRoleBattleQueueInfoUI));
}
