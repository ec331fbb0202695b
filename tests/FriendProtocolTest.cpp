/*
 * Builds friend replies byte by byte, hands them to the reply functions and checks what the friend
 * store, the player's daily slots and the send queue hold afterwards. A test first delivers a good
 * list to fill the store, then delivers later replies or calls gift methods that depend on it.
 * Bodies that end early or claim too much must be refused whole, with earlier state intact. The
 * last test needs no reply and checks paging and text rules directly. The store and the player are
 * reached through global instances, so steps within one test build on each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PlayerFixture.h"
#include "support/ReplyDelivery.h"

#include "Net/NetLogic.h"
#include "UI/social/FriendListItemUI.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "social/FriendHandle.h"
#include "social/FriendHelper.h"
#include "social/FriendInfo.h"
#include "tables/ConfigInfo.h"
#include "tables/TextConfig.h"

// The friend replies read against the store, the gift rules and the paging arithmetic.

namespace
{
using Bytes = std::vector<unsigned char>;

// Fields go out in call order with no padding, and each call returns the builder so that calls
// chain. Counts are never compared with what follows, which lets a test build a body that lies
// about its length.
class Body
{
public:
    Body& I(int nValue)
    {
        // The lowest byte goes first: 600, or 0x258, becomes 58 02 00 00. The cast to unsigned
        // comes before the shift so that negative values give their plain bit pattern.
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<unsigned char>(static_cast<uint32_t>(nValue) >> (8 * i)));
        return *this;
    }
    Body& U64(uint64_t uValue)
    {
        for (int i = 0; i < 8; ++i)
            m_bytes.push_back(static_cast<unsigned char>(uValue >> (8 * i)));
        return *this;
    }
    Body& Str(const std::string& strText)
    {
        // The two-byte length counts the closing zero: "sig" is sent as 4, the three letters and a
        // zero, and an empty text as length 1 and a zero. Above 65534 characters the length would
        // no longer fit.
        const size_t nCount = strText.size() + 1;
        m_bytes.push_back(static_cast<unsigned char>(nCount));
        m_bytes.push_back(static_cast<unsigned char>(nCount >> 8));
        m_bytes.insert(m_bytes.end(), strText.begin(), strText.end());
        m_bytes.push_back(0);
        return *this;
    }
    // A counted int array.
    Body& Arr(std::initializer_list<int> values)
    {
        // The prefix counts bytes, not elements: three ints are announced as 12.
        const size_t nCount = values.size() * 4;
        m_bytes.push_back(static_cast<unsigned char>(nCount));
        m_bytes.push_back(static_cast<unsigned char>(nCount >> 8));
        for (int nValue : values)
            I(nValue);
        return *this;
    }
    // Drops the last n bytes to make a body that ends early; n must not exceed the size.
    Bytes Cut(size_t n) const { return Bytes(m_bytes.begin(), m_bytes.end() - static_cast<long>(n)); }
    Bytes bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};

// A friend row of 30087 with k cards and the given arrays.
void FriendRow(Body& body, int nCards, uint64_t uId, int nGiven, int nOffered, std::initializer_list<int> ids,
               std::initializer_list<int> levels, std::initializer_list<int> stars,
               const std::string& strName)
{
    // The card count is written apart from the three arrays, each with its own length, so a caller
    // can make them disagree. The given mark comes before the waiting gift.
    body.I(nCards).U64(uId).I(0).I(nGiven).I(nOffered).Arr(ids).Arr(levels).Arr(stars).Str(strName).I(30);
    body.Str("sig").I(600).I(0).I(0);
}

class FriendProtocolTest : public testsupport::PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        // Queued() reads the send queue through this instance, so it has to exist before a test
        // sends or counts anything.
        CGameNetMgr::m_pInstance = new CGameNetMgr();
    }

    using Reply = HandleFun;
    static constexpr auto Deliver = &testsupport::DeliverReply;
    static CFriendHelper& Friends() { return *CGameLogicMgr::m_pInstance->GetFriendHelper(); }
    static size_t Queued() { return CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize(); }
    // Returns the ids in the store's own order, so comparing the result also checks the sorting.
    std::vector<uint64_t> FriendIds() const
    {
        std::vector<uint64_t> vIds;
        for (const CFriendInfo* pInfo : Friends().GetFriends())
            vIds.push_back(pInfo->GetPlayerId());
        return vIds;
    }
    int RefusedLines() { return static_cast<int>(LogLinesWith("body refused").size()); }
};
} // namespace

TEST_F(FriendProtocolTest, FriendRowsCopyOnlyTheCardsEveryArrayCarries)
{
    Body body;
    // Gifts taken today, gifts given today, then the number of rows. The four include the empty
    // row below, which takes a place in the count but adds no friend.
    body.I(4).I(2).I(4);
    body.I(0); // a row of four bytes: no friend
    // The count of 7 exceeds the six entries in each array, yet the row is accepted. The next row
    // claims three cards with only two ids, so its third card stays 0.
    FriendRow(body, 7, 11, 1, 0, {1, 2, 3, 4, 5, 6}, {11, 12, 13, 14, 15, 16}, {1, 2, 3, 4, 5, 5}, "seven");
    FriendRow(body, 3, 12, 0, 0, {7, 8}, {21, 22, 23}, {1, 1, 1}, "short");
    FriendRow(body, 1, 13, 0, 4, {9}, {31}, {3}, "gift");
    body.I(5);
    ASSERT_TRUE(Deliver(&CFriendHandle::GetFriendListData, 30087, body.bytes()));

    // A waiting gift first, then not yet given to.
    EXPECT_EQ((std::vector<uint64_t>{13, 12, 11}), FriendIds());
    // The rows arrived as 11, 12, 13. Friend 13 moved to the front for the waiting gift, and 11,
    // already given to, went last.
    const CFriendInfo* pSeven = Friends().GetFriendInfo(11);
    ASSERT_NE(nullptr, pSeven);
    EXPECT_EQ(5, pSeven->GetCardId(4));
    EXPECT_EQ(15, pSeven->GetCardLevel(4));
    EXPECT_TRUE(pSeven->IsFriend());
    EXPECT_EQ(600u, pSeven->GetOfflineSeconds());
    const CFriendInfo* pShort = Friends().GetFriendInfo(12);
    EXPECT_EQ(8, pShort->GetCardId(1));
    EXPECT_EQ(0, pShort->GetCardId(2)); // the id array held two cards only
    EXPECT_EQ(4, Player().GetDynamicData()->GetSlot(CDynamicData::SLOT_THEW_GIFT_GOT));
    EXPECT_EQ(2, Player().GetDynamicData()->GetSlot(CDynamicData::SLOT_THEW_GIFT_GIVEN));
    EXPECT_EQ(5, Friends().GetFriendApplyNum());
}

TEST_F(FriendProtocolTest, ShortOrLyingBodiesChangeNothing)
{
    // Leaves friend 21 and zero gift counts in the store, the state that every refused body below
    // must leave alone.
    Body good;
    good.I(0).I(0).I(1);
    FriendRow(good, 1, 21, 0, 0, {1}, {1}, {1}, "kept");
    good.I(0);
    ASSERT_TRUE(Deliver(&CFriendHandle::GetFriendListData, 30087, good.bytes()));

    // Claims 100000 rows with four bytes left. The leading nines would show up in the gift counts
    // if a body were applied before it had been checked to its end.
    Body lying;
    lying.I(9).I(9).I(100000).I(0);
    // The card count of 1 is honest here; the id array of seven, one more than the accepted rows
    // above carry, is what gets the body refused.
    Body longArray;
    longArray.I(9).I(9).I(1);
    FriendRow(longArray, 1, 22, 0, 0, {1, 2, 3, 4, 5, 6, 7}, {1}, {1}, "seven cards");
    longArray.I(0);
    // Claims 131 helpers but carries one complete row. That row must not reach the store either,
    // so the first record still has id 0 at the end.
    Body helpers;
    helpers.I(131).U64(5).I(1).I(1).I(1).I(0).I(1).Str("h").I(9).I(0);
    const std::vector<std::pair<unsigned short, Bytes>> bodies = {
        {30087, good.Cut(1)},
        {30087, lying.bytes()},
        {30087, longArray.bytes()},
        {30088, Body().I(2).I(0).bytes()},
        {30089, helpers.bytes()},
        {30090, Body().I(9).U64(21).bytes()},
        {30091, Body().I(5).I(0).bytes()},
        {30092, Body().U64(21).I(50).bytes()},
    };
    // Paired with the bodies by index, so both lists need the same order and length.
    const Reply replies[] = {&CFriendHandle::GetFriendListData,
                             &CFriendHandle::GetFriendListData,
                             &CFriendHandle::GetFriendListData,
                             &CFriendHandle::GetFriendApplyListData,
                             &CFriendHandle::GetFriendHelpFightData,
                             &CFriendHandle::GetRefreshThew,
                             &CFriendHandle::FriendHint,
                             &CFriendHandle::FriendAnswerCorrectRate};
    // A value other than the 50 in the short 30092 body and the zero of a fresh slot, so that a
    // stray write to the stamina would be noticed.
    Player().GetDynamicData()->SetCurThew(7);
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_FALSE(Deliver(replies[i], bodies[i].first, bodies[i].second)) << i;
    EXPECT_EQ(std::vector<uint64_t>{21}, FriendIds());
    EXPECT_EQ(0, Player().GetDynamicData()->GetSlot(CDynamicData::SLOT_THEW_GIFT_GOT));
    EXPECT_EQ(7, Player().GetDynamicData()->GetCurThew());
    EXPECT_EQ(0, Friends().GetFriendHelpFight(0)->GetPlayerId());
    EXPECT_EQ(8, RefusedLines());
}

TEST_F(FriendProtocolTest, HelpersSortAndStopAtTheLastRecord)
{
    struct Row
    {
        uint64_t uId;
        int nRank;
        bool bFriend;
        int nHelped;
    };
    // Friend 3, who has not helped, leads. Of the two non-friends, 1 with rank value 9 comes
    // before 4 with 5, and 2, who has helped, comes last.
    const Row rows[] = {{1, 9, false, 0}, {2, 1, true, 1}, {3, 2, true, 0}, {4, 5, false, 0}};
    Body body;
    body.I(4);
    for (const Row& row : rows)
        body.U64(row.uId).I(500).I(3).I(2).I(row.nRank).I(row.bFriend ? 1 : 0).Str("p").I(20).I(row.nHelped);
    ASSERT_TRUE(Deliver(&CFriendHandle::GetFriendHelpFightData, 30089, body.bytes()));
    std::vector<uint64_t> vOrder;
    // The fifth index lies past the four helpers and still yields a record, one with player id 0,
    // not null.
    for (int i = 0; i < 5; ++i)
        vOrder.push_back(Friends().GetFriendHelpFight(i)->GetPlayerId());
    // A friend who helped today sorts after a non-friend who has not.
    EXPECT_EQ((std::vector<uint64_t>{3, 1, 4, 2, 0}), vOrder);
    EXPECT_EQ(4, Friends().GetHelpFightNum());
    // The type picks the lookup by player id. A plain 3 would be taken as an index and return the
    // record of player 2.
    EXPECT_EQ(500, Friends().GetFriendHelpFight(uint64_t{3})->GetCardId(0));

    // More rows than records: the 130 records fill and the rest is not read.
    Body many;
    // Claims 140 rows and carries 131, with ids 100 to 230. Reading stops once 130 records are
    // full, at id 229, so the missing rows do not get the body refused.
    many.I(140);
    for (int i = 0; i < 131; ++i)
        many.U64(100 + i).I(1).I(1).I(1).I(0).I(0).Str("").I(1).I(0);
    ASSERT_TRUE(Deliver(&CFriendHandle::GetFriendHelpFightData, 30089, many.bytes()));
    EXPECT_EQ(130, Friends().GetHelpFightNum());
    EXPECT_NE(nullptr, Friends().GetFriendHelpFight(uint64_t{229}));
    EXPECT_EQ(nullptr, Friends().GetFriendHelpFight(uint64_t{230}));
}

TEST_F(FriendProtocolTest, GiftsFollowTheDailyCountsAndTheStaminaCeiling)
{
    AddRecord<CConfigInfo>(TABLE_CONFIG, 163)->SetInfo("100");
    AddRecord<CConfigInfo>(TABLE_CONFIG, 86)->SetInfo("2");
    AddRecord<CConfigInfo>(TABLE_CONFIG, 87)->SetInfo("2");
    Body body;
    // One gift taken, none given, two friends. Ann has a gift waiting and has not been given one;
    // Bob is the reverse, so each can fail a different check.
    body.I(1).I(0).I(2);
    FriendRow(body, 1, 31, 0, 3, {1}, {1}, {1}, "ann");
    FriendRow(body, 1, 32, 1, 0, {1}, {1}, {1}, "bob");
    body.I(0);
    ASSERT_TRUE(Deliver(&CFriendHandle::GetFriendListData, 30087, body.bytes()));
    CDynamicData* pData = Player().GetDynamicData();

    // At 100 the take fails although Ann's gift waits. The same call succeeds below at 40, so the
    // stamina alone was the obstacle.
    pData->SetCurThew(100);
    EXPECT_FALSE(Friends().TakeFriendThew(31)); // at the ceiling
    pData->SetCurThew(40);
    EXPECT_FALSE(Friends().TakeFriendThew(32)); // nothing waits
    EXPECT_FALSE(Friends().TakeFriendThew(99)); // not a friend
    EXPECT_FALSE(Friends().GiveFriendThew(32)); // already given
    // None of the refusals reached the network.
    EXPECT_EQ(0u, Queued());
    EXPECT_TRUE(Friends().TakeFriendThew(31));
    EXPECT_TRUE(Friends().GiveFriendThew(31));
    EXPECT_EQ(4u, Queued()); // link check and request, twice

    // Code 9 confirms a take. The last field is the new stamina, not an amount to add: 40 becomes
    // 45. The waiting gift is cleared and the count of gifts taken goes from 1 to 2.
    ASSERT_TRUE(Deliver(&CFriendHandle::GetRefreshThew, 30090, Body().I(9).U64(31).I(45).bytes()));
    EXPECT_EQ(45, pData->GetCurThew());
    EXPECT_EQ(0, Friends().GetFriendInfo(31)->GetOffered());
    EXPECT_EQ(2, pData->GetSlot(CDynamicData::SLOT_THEW_GIFT_GOT));
    EXPECT_FALSE(Friends().TakeFriendThew(31));
    // Code 8 confirms a gift given: it marks the friend and raises the count of gifts given from 0
    // to 1.
    ASSERT_TRUE(Deliver(&CFriendHandle::GetRefreshThew, 30090, Body().I(8).U64(31).I(0).bytes()));
    EXPECT_EQ(1, Friends().GetFriendInfo(31)->GetGiven());
    EXPECT_EQ(1, pData->GetSlot(CDynamicData::SLOT_THEW_GIFT_GIVEN));
    // A friend gone: the stamina is still taken, nothing else changes.
    ASSERT_TRUE(Deliver(&CFriendHandle::GetRefreshThew, 30090, Body().I(9).U64(77).I(50).bytes()));
    EXPECT_EQ(50, pData->GetCurThew());
    EXPECT_EQ(2, pData->GetSlot(CDynamicData::SLOT_THEW_GIFT_GOT));
}

TEST_F(FriendProtocolTest, HintCodesUseTheWaitingId)
{
    Body friends;
    friends.I(0).I(0).I(2);
    FriendRow(friends, 1, 41, 0, 0, {1}, {1}, {1}, "a");
    FriendRow(friends, 1, 42, 0, 0, {1}, {1}, {1}, "b");
    friends.I(0);
    ASSERT_TRUE(Deliver(&CFriendHandle::GetFriendListData, 30087, friends.bytes()));
    Body applies;
    applies.I(2);
    // An application row has no gift fields between the id and the arrays, so FriendRow cannot
    // build it.
    for (uint64_t uId : {51u, 52u})
        applies.I(1).U64(uId).Arr({1}).Arr({1}).Arr({1}).Str("x").I(3).I(0).I(0).I(0);
    ASSERT_TRUE(Deliver(&CFriendHandle::GetFriendApplyListData, 30088, applies.bytes()));
    EXPECT_EQ(2, Friends().GetFriendApplyNum());

    // Code 4 carries no id of its own. The friend to remove is the one noted here beforehand, and
    // the note is cleared once it has been used.
    Friends().SetDeleteFriendApplyDBId(42);
    ASSERT_TRUE(Deliver(&CFriendHandle::FriendHint, 30091, Body().I(4).bytes()));
    EXPECT_EQ(std::vector<uint64_t>{41}, FriendIds());
    EXPECT_EQ(0u, Friends().GetDeleteFriendApplyDBId());
    Friends().SetDeleteFriendApplyDBId(52);
    // Code 5 does carry an id, and removes that application only: the count falls from 2 to 1.
    ASSERT_TRUE(Deliver(&CFriendHandle::FriendHint, 30091, Body().I(5).U64(52).bytes()));
    EXPECT_EQ(nullptr, Friends().GetFriendApplyInfo(52));
    EXPECT_NE(nullptr, Friends().GetFriendApplyInfo(51));
    EXPECT_EQ(1, Friends().GetFriendApplyNum());

    // Leaving the hint after a reply forgets the chosen helper.
    Friends().SetHelpedFightFriend(0x0102030405060708ULL);
    ASSERT_TRUE(Deliver(&CFriendHandle::FriendHint, 30091, Body().I(0).bytes()));
    EXPECT_EQ(0u, Friends().GetHelpedFightFriend());

    // Correct rates only for a friend.
    ASSERT_TRUE(Deliver(&CFriendHandle::FriendAnswerCorrectRate, 30092,
                        Body().U64(41).I(10).I(20).I(30).I(40).I(50).I(60).I(70).I(80).bytes()));
    // Types count from 1, so type 8 reads the last of the eight rates. Applicant 51 below is no
    // friend: the reply is accepted but stores nothing.
    EXPECT_EQ(80, Friends().GetFriendInfo(41)->GetCorrectRateByType(8));
    EXPECT_TRUE(Deliver(&CFriendHandle::FriendAnswerCorrectRate, 30092,
                        Body().U64(51).I(1).I(1).I(1).I(1).I(1).I(1).I(1).I(1).bytes()));
    EXPECT_EQ(0, Friends().GetFriendApplyInfo(51)->GetCorrectRateByType(1));
}

TEST_F(FriendProtocolTest, PagesWrapAndLastOnlineTexts)
{
    // A page holds 15 friends, so 16 need two pages, and an empty list still has one. Stepping
    // below page 1 lands on the last page and stepping past the last lands on page 1.
    const struct
    {
        int nPage;
        int nCount;
        int nShown;
        int nPages;
    } cases[] = {{1, 0, 1, 1}, {0, 16, 2, 2}, {3, 16, 1, 2}, {1, 15, 1, 1}, {2, 15, 1, 1}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.nPages, CFriendHelper::PageCount(c.nCount)) << c.nCount;
        EXPECT_EQ(c.nShown, CFriendHelper::WrapPage(c.nPage, c.nCount)) << c.nPage << " of " << c.nCount;
    }
    AddRecord<CTextConfig>(TABLE_TEXT_CONFIG, 87)->SetText("last ");
    AddRecord<CTextConfig>(TABLE_TEXT_CONFIG, 89)->SetText("%d d");
    AddRecord<CTextConfig>(TABLE_TEXT_CONFIG, 90)->SetText("%d h");
    AddRecord<CTextConfig>(TABLE_TEXT_CONFIG, 91)->SetText("%d min");
    // Only the largest whole unit is shown and the rest is dropped: 90000 / 86400 gives 1 day, and
    // 3599 / 60 gives 59 minutes.
    EXPECT_EQ("last 1 d", CFriendListItemUI::LastOnlineText(90000));
    EXPECT_EQ("last 1 h", CFriendListItemUI::LastOnlineText(3600));
    EXPECT_EQ("last 59 min", CFriendListItemUI::LastOnlineText(3599));
    EXPECT_EQ("last 0 min", CFriendListItemUI::LastOnlineText(0));

    // Friend-point texts of helpers.
    AddRecord<CConfigInfo>(TABLE_CONFIG, 42)->SetInfo("5|10");
    // The setting holds two values split by a bar, the first for a non-friend and the second for a
    // friend.
    EXPECT_EQ("10", Friends().GetCanGetFriendPoint(true));
    EXPECT_EQ("5", Friends().GetCanGetFriendPoint(false));
    // The relation is not mutual: 1 leads to 3, while 2 leads to 1. The value 4 has no opposite
    // and gives 0.
    EXPECT_EQ(3, CFriendHelper::PropertyOpposite(1));
    EXPECT_EQ(1, CFriendHelper::PropertyOpposite(2));
    EXPECT_EQ(0, CFriendHelper::PropertyOpposite(4));
}
