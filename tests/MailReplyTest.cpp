/*
 * Feeds hand-built server messages straight into the CMailHandle receivers and checks what they
 * leave in the mail store, the player's money, items and counters, and the send queue. No server
 * runs: a test builds a body, Deliver passes it to one receiver with its message id, and the test
 * reads the shared singletons back. Tests that need stored mails deliver a page first, since later
 * replies look a mail up by its id. The malformed bodies near the end have to leave all that state
 * as it was.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "support/MailBodies.h"
#include "support/PlayerFixture.h"
#include "support/ReplyDelivery.h"

#include "Net/NetLogic.h"
#include "arena/PVPCom.h"
#include "arena/TrialCom.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "player/CardContainer.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "social/BaseMail.h"
#include "social/MailHandle.h"
#include "social/MailHelper.h"
#include "social/MailSend.h"
#include "tables/CardParam.h"

// The mail replies read against the store and the player's numbers.

namespace
{
using testsupport::Body;
using Bytes = Body::Bytes;

using testsupport::MailMessage;
using testsupport::SArticle;
using testsupport::TakeMessage;

class MailReplyTest : public testsupport::PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        // CMailSend and Queued() reach the net manager through this singleton. Init is not called,
        // so requests stay in the send queue where they can be counted.
        CGameNetMgr::m_pInstance = new CGameNetMgr();
    }

    using Reply = HandleFun;
    static constexpr auto Deliver = &testsupport::DeliverReply;
    static CMailHelper& Mails() { return *CGameLogicMgr::m_pInstance->GetMailHelper(); }
    static CDynamicData& Data() { return *CPlayer::m_pInstance->GetDynamicData(); }
    static size_t Queued() { return CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize(); }
    // Ids in store order, so a comparison also checks that mails keep the order they arrived in.
    std::vector<uint64_t> MailIds() const
    {
        std::vector<uint64_t> vIds;
        for (int i = 0; i < Mails().GetNowPageMailNum(); ++i)
            vIds.push_back(Mails().GetMailByIndex(i)->GetMailId());
        return vIds;
    }
    int RefusedLines() { return static_cast<int>(LogLinesWith("body refused").size()); }
};

TEST_F(MailReplyTest, APageIsShownOnceAfterItsLastMailAndAnEmptyPageEmptiesTheStore)
{
    // The list and its page numbers: MailScreensTest.
    ASSERT_TRUE(Deliver(&CMailHandle::ReceiveMailData, 30158, MailMessage(9, 1, 1, 1, 5, 0, 0)));
    ASSERT_EQ((std::vector<uint64_t>{5}), MailIds());

    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(Deliver(&CMailHandle::ReceiveMailData, 30158,
                            MailMessage(30, 2, 4, 3, 10 + i, i == 1 ? 7 : 0, i, {{3, 50, 0}, {2, 4, 31}})));
        // One stored mail after the first delivery, not two: the first mail of a new page drops
        // the old page, here id 5.
        EXPECT_EQ(static_cast<size_t>(i + 1), MailIds().size());
    }
    EXPECT_EQ((std::vector<uint64_t>{10, 11, 12}), MailIds());
    const CBaseMail* pMail = Mails().GetMailByDBId(11);
    ASSERT_NE(nullptr, pMail);
    EXPECT_TRUE(pMail->IsSystemMail());
    EXPECT_EQ("sender", pMail->GetSenderName());
    EXPECT_EQ("content", pMail->GetContent());
    EXPECT_EQ(911u, pMail->GetSenderId());
    EXPECT_EQ(60u, pMail->GetAge());
    ASSERT_EQ(2, pMail->GetMailArticleCount());
    // Kind, count, id in the mail message.
    EXPECT_EQ(2, pMail->GetMailArticle(1)->nKind);
    EXPECT_EQ(4, pMail->GetMailArticle(1)->nCount);
    EXPECT_EQ(31, pMail->GetMailArticle(1)->nId);
    // The two attachments sit at 0 and 1, and an index past them gives null.
    EXPECT_EQ(nullptr, pMail->GetMailArticle(2));

    Mails().SetMailReceiverId(911);
    Body empty;
    // A header alone: total 0, page 3 of 5, no mails on it. It clears the receiver id as well as
    // the list.
    empty.Ints({0, 3, 5, 0});
    ASSERT_TRUE(Deliver(&CMailHandle::ReceiveMailData, 30158, empty));
    EXPECT_EQ(0, Mails().GetNowPageMailNum());
    EXPECT_EQ(0u, Mails().GetMailReceiverId());
}

// The start values sit next to the limits so that plain sums would leave the range: runes at
// INT_MAX - 5 plus 100 stop at INT_MAX, arena coins at INT_MIN + 1 minus 10 stop at INT_MIN, and
// gold 100 minus 250 stops at 0. Others just add: coupons 7 + 3 = 10, stamina 10 + 20 = 30,
// crusade coins 3 + 4 = 7.
TEST_F(MailReplyTest, AttachmentsOfEveryKindApplyClamped)
{
    AddCard(301, 31, 1, 100, 10)->SetFirstStar(2);
    Listen("Card_Show");
    Data().SetGold(100);
    Data().SetSlot(CDynamicData::SLOT_RUNE, INT_MAX - 5);
    Data().SetSlot(CDynamicData::SLOT_COUPON, 7);
    Data().SetCurThew(10);
    Data().SetCurLevel(4);
    Player().GetPVPCom()->SetPvpCoin(INT_MIN + 1);
    Player().GetTrialCom()->SetCrusadeCoin(3);
    Mails().SetNoReadMailNum(2);

    // Mail 77 is not in the store, yet the reply is applied. The 6 and 120 are the level and
    // experience after the take; they replace the old level 4 and are not added to it.
    ASSERT_TRUE(Deliver(&CMailHandle::ReceiveGetAllMailArticle, 30164,
                        TakeMessage(77, 6, 120,
                                    {{1, 0, 301},
                                     {1, 0, 999},
                                     {2, 5, 31},
                                     {3, -250, 0},
                                     {4, 100, 0},
                                     {6, 3, 0},
                                     {7, 20, 0},
                                     {8, 9, 0},
                                     {9, -10, 0},
                                     {10, 4, 0},
                                     {5, 0, 0}})));
    ASSERT_NE(nullptr, Player().GetCardContainer()->GetCardDataByItemID(301));
    ASSERT_EQ(1, PostCount("Card_Show")); // the unknown card 999 is skipped
    EXPECT_EQ(301, Posts("Card_Show")[0].GetInt());
    EXPECT_FALSE(Posts("Card_Show")[0].GetBool());
    EXPECT_EQ(5, Player().GetPropsContainer()->GetPropsNum(31));
    EXPECT_EQ(0u, Data().GetGold()); // a negative count stops at 0
    EXPECT_EQ(INT_MAX, Data().GetRune());
    EXPECT_EQ(10, Data().GetSlot(CDynamicData::SLOT_COUPON));
    EXPECT_EQ(30, Data().GetCurThew());
    EXPECT_EQ(INT_MIN, Player().GetPVPCom()->GetPvpCoin());
    EXPECT_EQ(7, Player().GetTrialCom()->GetCrusadeCoin());
    EXPECT_EQ(6, Data().GetCurLevel());
    EXPECT_EQ(120, Data().GetExp());
    // One reply takes one off the unread count, though it carried eleven attachments.
    EXPECT_EQ(1, Mails().GetNoReadMailNum());

    // Gold at its top does not wrap.
    Data().SetGold(UINT64_MAX - 1);
    // UINT64_MAX - 1 plus 9 would wrap round to 7.
    ASSERT_TRUE(Deliver(&CMailHandle::ReceiveGetMailArticle, 30160, TakeMessage(78, 6, 120, {{3, 9, 0}})));
    EXPECT_EQ(UINT64_MAX, Data().GetGold());
}

// Both mails belong to one page of two: 40 is a player's mail to be read, 41 a system mail with 8
// gold to be taken.
TEST_F(MailReplyTest, TakingMarksTheStoredMailTakenAndAReadLowersTheCountOnce)
{
    ASSERT_TRUE(Deliver(&CMailHandle::ReceiveMailData, 30158, MailMessage(2, 1, 1, 2, 40, 0, 0)));
    ASSERT_TRUE(
        Deliver(&CMailHandle::ReceiveMailData, 30158, MailMessage(2, 1, 1, 2, 41, 3, 1, {{3, 8, 0}})));
    Mails().SetNoReadMailNum(3);

    Body see;
    see.U64(40);
    ASSERT_TRUE(Deliver(&CMailHandle::ReceiveSeeMail, 30161, see));
    // The same reply again finds the mail already read, so the count goes from 3 to 2 and stays
    // there.
    ASSERT_TRUE(Deliver(&CMailHandle::ReceiveSeeMail, 30161, see));
    EXPECT_TRUE(Mails().GetMailByDBId(40)->IsRead());
    EXPECT_EQ(2, Mails().GetNoReadMailNum());

    // The clock moves on first to show that a take restarts the age: it reads 0 at the time of the
    // take, not the 60 the mail came with.
    Clock().SetDeviceTime(START_TIME + 100);
    ASSERT_TRUE(Deliver(&CMailHandle::ReceiveGetMailArticle, 30160, TakeMessage(41, 0, 0, {{3, 8, 0}})));
    const CBaseMail* pTaken = Mails().GetMailByDBId(41);
    EXPECT_TRUE(pTaken->IsTaken());
    EXPECT_EQ(0u, pTaken->GetAge());
    EXPECT_EQ(8u, Data().GetGold());
    // A take for a mail not on the page still pays.
    ASSERT_TRUE(Deliver(&CMailHandle::ReceiveGetMailArticle, 30160, TakeMessage(555, 0, 0, {{3, 2, 0}})));
    EXPECT_EQ(10u, Data().GetGold());
}

// Mail 50 is a system mail with an untaken attachment, 51 the same but taken, 52 a player's mail
// without attachments. Only 50 is refused, and before even the link check is queued.
TEST_F(MailReplyTest, DeletingAnUntakenSystemMailIsRefusedByTheClient)
{
    ASSERT_TRUE(
        Deliver(&CMailHandle::ReceiveMailData, 30158, MailMessage(3, 1, 1, 3, 50, 2, 0, {{3, 1, 0}})));
    // The two flags at the end are read and taken. Taken without read is enough to allow the
    // delete.
    ASSERT_TRUE(Deliver(&CMailHandle::ReceiveMailData, 30158,
                        MailMessage(3, 1, 1, 3, 51, 2, 1, {{3, 1, 0}}, false, true)));
    ASSERT_TRUE(Deliver(&CMailHandle::ReceiveMailData, 30158, MailMessage(3, 1, 1, 3, 52, 0, 2)));
    CMailSend send;
    EXPECT_FALSE(send.DeleteMail(50));
    EXPECT_EQ(0u, Queued());
    EXPECT_TRUE(send.DeleteMail(51));
    EXPECT_TRUE(send.DeleteMail(52));
    // Id 0 names no stored mail, so there is no untaken attachment to protect and the request goes
    // out.
    EXPECT_TRUE(send.DeleteMail(0));
    EXPECT_EQ(6u, Queued()); // link check and request, three times

    // Requests that name nothing send nothing.
    EXPECT_FALSE(send.GetMailArticle(0));
    EXPECT_FALSE(send.HaveReadMail(0));
    EXPECT_FALSE(send.SendMail("", 5));
    EXPECT_FALSE(send.SendMail("hi", 0));
    EXPECT_EQ(6u, Queued());
}

// A body has to be found whole before anything is applied. A page that dropped the old one too
// early would lose mail 60, and an attachment paid while still reading would move the gold off 5.
TEST_F(MailReplyTest, ShortOrLyingBodiesChangeNothing)
{
    ASSERT_TRUE(Deliver(&CMailHandle::ReceiveMailData, 30158, MailMessage(1, 1, 1, 1, 60, 0, 0)));
    Data().SetGold(5);
    Mails().SetNoReadMailNum(4);

    Body lyingK;
    // The body ends right after a count of 1000, so nothing it promises is there.
    lyingK.Ints({1, 1, 1, 1}).U64(61).I(0).U64(0).U64(0).I(0).U64(0).I(0).I(1000);
    Body lyingN = TakeMessage(60, 0, 0, {{3, 1, 0}});
    Bytes lying = lyingN;
    // The mail id fills bytes 0 to 7, so byte 8 is the low byte of the little-endian count, which
    // goes from 1 to 50.
    lying[8] = 50; // n says 50 attachments, one follows
    Body summary;
    // Three entries are promised and one pair follows: two ints where six are needed.
    summary.I(3).Ints({1, 1});
    const std::vector<std::pair<unsigned short, Bytes>> vBad = {
        {30158, lyingK},
        {30158, MailMessage(1, 1, 1, 1, 61, 0, 0).Cut(3)},
        {30158, Body().Ints({1, 1, 1}).I(0).Cut(1)},
        {30160, lying},
        {30164, TakeMessage(60, 0, 0, {{3, 1, 0}}).Cut(1)},
        {30163, summary},
        {30161, Body().I(7)},
    };
    int nRefused = 0;
    for (const auto& bad : vBad)
    {
        // The receiver has to match the id: a mismatch is refused before the body is read, and the
        // log count below would then be off.
        Reply pReply = bad.first == 30158   ? &CMailHandle::ReceiveMailData
                       : bad.first == 30160 ? &CMailHandle::ReceiveGetMailArticle
                       : bad.first == 30164 ? &CMailHandle::ReceiveGetAllMailArticle
                       : bad.first == 30163 ? &CMailHandle::ReceiveMailAll
                                            : &CMailHandle::ReceiveSeeMail;
        EXPECT_FALSE(Deliver(pReply, bad.first, bad.second)) << bad.first;
        ++nRefused;
    }
    EXPECT_EQ((std::vector<uint64_t>{60}), MailIds());
    EXPECT_EQ(5u, Data().GetGold());
    EXPECT_EQ(4, Mails().GetNoReadMailNum());
    EXPECT_FALSE(Mails().GetMailByDBId(60)->IsTaken());
    // One line for each refusal that got past the id check (30163 has no screens here).
    EXPECT_EQ(nRefused - 1, RefusedLines());

    // A wrong id or an empty body is refused quietly.
    EXPECT_FALSE(Deliver(&CMailHandle::ReceiveMailData, 30157, MailMessage(1, 1, 1, 1, 62, 0, 0)));
    EXPECT_FALSE(CMailHandle::ReceiveMailData(30158, 0, 0, 0, nullptr, 0));
}

// The fields before the name are well formed, so its 1100 letters alone cause the refusal. The
// name is not cut to fit; the whole mail is dropped.
TEST_F(MailReplyTest, ANameOverItsBufferRefusesTheMail)
{
    Body body;
    body.Ints({1, 1, 1, 1}).U64(70).I(0).U64(0).U64(0).I(0).U64(0).I(0).I(0).I(0).I(0).I(0);
    body.Text(std::string(1100, 'a')).Text("content");
    EXPECT_FALSE(Deliver(&CMailHandle::ReceiveMailData, 30158, body));
    EXPECT_EQ(0, Mails().GetNowPageMailNum());
}
} // namespace
