/*
 * Checks the shop logic below the screens: the goods fields a shop keeps, the refresh schedule
 * read from config rows, the handling of shop replies and the bytes of the requests. Replies skip
 * the network: the registered handler is looked up and called with a body, and the test then reads
 * the player data it changed. Requests do go over a loopback connection, which a test opens with
 * StartServer before sending. Tests about time fix the clock before they ask the helper, since
 * refresh points are compared with the game time.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "support/LoopbackConnect.h"
#include "devserver/LoopbackGameServer.h"
#include "support/PlayerFixture.h"

#include "Net/NetLogic.h"
#include "Support/MsgHandleDataMgr.h"
#include "core/Platform.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "quiz/QuestionSend.h"
#include "shop/ShopHandle.h"
#include "shop/ShopHelper.h"
#include "shop/ShopSend.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/ItemParam.h"
#include "tables/Shop.h"
#include "tables/ShopParam.h"

// The shops: goods fields, the refresh schedule, the shop replies and requests.

namespace
{
using Bytes = std::vector<unsigned char>;
using Server = CLoopbackGameServer;
using testsupport::Body;

// 2024-06-01 00:00:00 UTC, the day after the fixture's start.
const unsigned int MIDNIGHT = 1717200000u;
const unsigned int HOUR = 3600u;

class ShopTest : public testsupport::PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        // The handler object lives just to the end of SetUp; what stays in the dispatch table are
        // functions, which Reply calls later.
        CShopHandle handle;
        handle.SetHandleTable(CGameNetMgr::m_pInstance->GetMsgHandleDataMgr());
        handle.RegistAllSysTemHandle();
        Player().m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(EQuestionplazaUI_Me);
    }

    void TearDown() override
    {
        // This also runs after tests that never started the server, so Stop has to accept that.
        m_server.Stop();
        PlayerTest::TearDown();
    }

    static bool Reply(unsigned short uId, const Bytes& body)
    {
        // The result is false both for an unregistered id and for a body the handler refuses, so a
        // refusal means something because another test has the same id accepted.
        HandleFun pFun = CGameNetMgr::m_pInstance->GetMsgHandleDataMgr()->GetSystemHandle(uId);
        if (pFun == nullptr)
            return false;
        // The handler takes a writable pointer, so it gets a copy and the caller can use its body
        // again. The length is passed in 16 bits, so a body must stay under 65536 bytes.
        Bytes copy = body;
        return pFun(uId, 0, 0, 0, copy.empty() ? nullptr : copy.data(),
                    static_cast<unsigned short>(copy.size()));
    }

    // The game clock at a server time, to the second.
    static void SetNow(unsigned int uTime)
    {
        CTimeMgr* pClock = CGameLogicMgr::m_pInstance->GetTimeMgr();
        // UpdateTime turns the offset into a timestamp while the real clock keeps running. If a
        // second ticks over in between, the timestamp misses uTime and the step is repeated.
        do
        {
            pClock->SetTimeOffset(uTime);
            pClock->UpdateTime();
        } while (pClock->GetTimestamp() != uTime);
    }

    void SetConfig(int nId, const char* szValue)
    {
        CConfigInfo* pRow = CTableDataMgr::m_pInstance->GetData<CConfigInfo>(TABLE_CONFIG, nId);
        if (pRow == nullptr)
            pRow = AddRecord<CConfigInfo>(TABLE_CONFIG, nId);
        pRow->SetInfo(szValue);
    }

    // Refresh points at 06:00 and 21:00, or the given row list.
    void SetPoints(const char* szRows = "501|502")
    {
        // A point is hour|minute in a row of its own, and row 32 lists the ids of the rows in use,
        // so 501 alone leaves 21:00 defined but unused.
        SetConfig(501, "6|0");
        SetConfig(502, "21|0");
        SetConfig(32, szRows);
    }

    CShopParam* AddGoods(int nId, ECurrencyType eCurrency, unsigned int nPrice, unsigned int nUnits)
    {
        CShopParam* pGoods = AddRecord<CShopParam>(TABLE_SHOP_PARAM, nId);
        pGoods->SetCurrencyType(eCurrency);
        pGoods->SetPrice(nPrice);
        pGoods->SetCount(nUnits);
        return pGoods;
    }

    CShopInfo* Shop(int nType) { return Player().GetShopCom()->GetShopInfo(static_cast<EShopType>(nType)); }
    CQuestionDataMgr* Plaza()
    {
        return Player().m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(EQuestionplazaUI_Me);
    }

    // Everything a shop reply may change.
    std::vector<long long> Snapshot()
    {
        // Flattens the state into one list, so that a plain comparison finds a change in any value
        // recorded here. Field and goods ids are not part of it.
        std::vector<long long> v;
        for (int nSlot = 0; nSlot < CDynamicData::SLOT_COUNT; ++nSlot)
            v.push_back(Player().GetDynamicData()->GetSlot(nSlot));
        v.push_back(Player().GetCardContainer()->GetCardCount());
        v.push_back(Player().GetPropsContainer()->GetItemCount());
        v.push_back(Player().GetPropsContainer()->GetPropsNum(700));
        v.push_back(Player().m_PVPCom.GetPvpCoin());
        v.push_back(Player().GetTrialCom()->GetCrusadeCoin());
        v.push_back(Plaza()->GetGoodCount());
        v.push_back(Plaza()->GetGoodAllCount());
        for (int nType = 0; nType < CShopCom::SHOP_COUNT; ++nType)
        {
            v.push_back(Shop(nType)->GetShopItemCount());
            v.push_back(Shop(nType)->GetFlushCount());
            v.push_back(static_cast<long long>(Shop(nType)->GetFlushTime()));
            for (int i = 0; i < Shop(nType)->GetShopItemCount(); ++i)
                v.push_back(Shop(nType)->GetShopBuyCount(i));
        }
        return v;
    }

    void StartServer()
    {
        ASSERT_TRUE(testsupport::ConnectLoopback(CGameNetMgr::m_pInstance->GetNetLogic(), m_server));
    }

    // The bodies the server received for one request id, after waiting for all frames.
    std::vector<Bytes> Bodies(size_t nFrames, unsigned nMsgId)
    {
        return testsupport::FrameBodies(m_server, nFrames, nMsgId);
    }

    Server m_server;
};

TEST_F(ShopTest, FieldsKeepArrivalOrderAndIgnoreARepeatedId)
{
    CShopInfo shop;
    shop.AddShopItem(9, 100, 0);
    shop.AddShopItem(3, 101, 2);
    shop.AddShopItem(9, 555, 7);
    ASSERT_EQ(2, shop.GetShopItemCount());
    EXPECT_EQ(100, shop.GetShopItem(0));
    EXPECT_EQ(3u, shop.GetFieldItem(1));
    EXPECT_EQ(0, shop.GetShopItem(2));
    EXPECT_EQ(0u, shop.GetFieldItem(-1));
    // The field id alone finds the entry: field 3 goes from 2 to 7 although the goods argument 0
    // is not its 101. Field 4 does not exist and is not created. The amount is wider than int, so
    // INT_MAX + 10 arrives whole and the sum is clamped.
    shop.AddShopItemBuy(3, 0, 5);
    shop.AddShopItemBuy(4, 0, 5);
    shop.AddShopItemBuy(9, 0, static_cast<long long>(INT_MAX) + 10);
    EXPECT_EQ(7, shop.GetShopBuyItem(3));
    EXPECT_EQ(INT_MAX, shop.GetShopBuyCount(0));
    EXPECT_EQ(0, shop.GetShopBuyItem(4));
    shop.SetFlushCount(2);
    shop.SetFlushTime(77);
    // The fields go, but the paid count and the refresh time survive a clear.
    shop.ClearShop();
    EXPECT_EQ(0, shop.GetShopItemCount());
    EXPECT_FALSE(shop.HasShopItem(9));
    EXPECT_EQ(2u, shop.GetFlushCount());
    EXPECT_EQ(77u, shop.GetFlushTime());
}

TEST_F(ShopTest, StaleTestFollowsTheRefreshPoints)
{
    AddRecord<CShop>(TABLE_SHOP, 1);
    struct SCase
    {
        const char* szRows;
        unsigned int uLast;
        unsigned int uNow;
        bool bStale;
    };
    // From 06:30 to 07:00 no point is passed, so the goods are fresh; by 21:05 the 21:00 point has
    // gone by and they are stale. With 06:00 as the single point, a refresh at 05:00 is too old at
    // 07:00, while one at exactly 06:00 counts as done for that point.
    const SCase cases[] = {
        {"501|502", MIDNIGHT - 2 * HOUR, MIDNIGHT + 3 * HOUR, true},         // yesterday 22:00, now 03:00
        {"501|502", MIDNIGHT + 6 * HOUR + 1800, MIDNIGHT + 7 * HOUR, false}, // 06:30, now 07:00
        {"501|502", MIDNIGHT + 6 * HOUR + 1800, MIDNIGHT + 21 * HOUR + 300, true}, // now 21:05
        {"501", MIDNIGHT + 5 * HOUR, MIDNIGHT + 7 * HOUR, true},                   // one point
        {"501", MIDNIGHT + 6 * HOUR, MIDNIGHT + 7 * HOUR, false},
        {"", 0, MIDNIGHT + 7 * HOUR, false}, // no points
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.szRows) + " now " + std::to_string(c.uNow - MIDNIGHT));
        SetPoints(c.szRows);
        SetNow(c.uNow);
        Shop(1)->SetFlushTime(c.uLast);
        // A new helper for each case, so that no schedule from the case before carries over.
        CShopHelper helper;
        EXPECT_EQ(c.bStale, helper.IsCanFlushShop(EShopType_First));
        // A second check on the same day keeps the answer (a one-point schedule is rebuilt).
        EXPECT_EQ(c.bStale, helper.IsCanFlushShop(EShopType_First));
    }
}

TEST_F(ShopTest, SecondsAndHourOfTheNextRefresh)
{
    AddRecord<CShop>(TABLE_SHOP, 1);
    SetPoints();
    SetNow(MIDNIGHT + 22 * HOUR);
    CShopHelper helper;
    helper.CheckConfigFlushTime();
    // After 21:00 no point is left today, so the seconds run to midnight and not to 06:00: 24 - 22
    // = 2 hours. The hour is already that of tomorrow's first point.
    EXPECT_EQ(2 * HOUR, helper.GetFlushTime(EShopType_First));
    EXPECT_FALSE(helper.IsTodayFlush());
    EXPECT_EQ(6, helper.GetFlushHour());
    EXPECT_EQ(0u, helper.GetFlushTime(static_cast<EShopType>(2))); // no shop row

    SetNow(MIDNIGHT + 7 * HOUR);
    CShopHelper later;
    later.CheckConfigFlushTime();
    // At 07:00 the next point is today's 21:00, 14 hours away. With no points the count runs to
    // midnight, 24 - 7 = 17 hours, and the hour is 0.
    EXPECT_EQ(14 * HOUR, later.GetFlushTime(EShopType_First));
    EXPECT_EQ(21, later.GetFlushHour());

    SetConfig(32, "");
    CShopHelper none;
    none.CheckConfigFlushTime();
    EXPECT_EQ(17 * HOUR, none.GetFlushTime(EShopType_First));
    EXPECT_EQ(0, none.GetFlushHour());
}

TEST_F(ShopTest, BalancesAndIconsOfTheCurrencies)
{
    // Config rows in currency order: currency n takes its icon from rows[n - 1], so currency 3
    // reads row 403. Values 0 and 8 lie outside and give an empty name.
    const int rows[] = {37, 38, 403, 90, 221, 401, 402};
    for (int nRow : rows)
        SetConfig(nRow, ("icon" + std::to_string(nRow)).c_str());
    CShopHelper helper;
    for (int nCurrency = 1; nCurrency <= 7; ++nCurrency)
        EXPECT_EQ("icon" + std::to_string(rows[nCurrency - 1]),
                  helper.GetCurreyImage(static_cast<ECurrencyType>(nCurrency)));
    EXPECT_EQ("", helper.GetCurreyImage(static_cast<ECurrencyType>(0)));
    EXPECT_EQ("", helper.GetCurreyImage(static_cast<ECurrencyType>(8)));

    Player().GetDynamicData()->SetGold(5000000000ull);
    Player().GetPropsContainer()->AddProps(700, 4, EItemSource_Default);
    Plaza()->SetGoodCount(7);
    Plaza()->SetGoodAllCount(70);
    Player().m_PVPCom.SetPvpCoin(-3);
    EXPECT_EQ(5000000000ull, helper.GetCurrey(CURRENCY_GOLD, 0));
    EXPECT_EQ(4u, helper.GetCurrey(CURRENCY_ITEM, 700));
    EXPECT_EQ(7u, helper.GetCurrey(CURRENCY_PLAZA_COIN, 0));
    // Balances come back unsigned, so a negative coin count is reported as 0 instead of a huge
    // number.
    EXPECT_EQ(0u, helper.GetCurrey(CURRENCY_PVP_COIN, 0));
    EXPECT_EQ(0u, helper.GetCurrey(static_cast<ECurrencyType>(9), 0));
    // Paid refreshes of the plaza shop are checked against the all count.
    EXPECT_TRUE(helper.CheckMoney(CURRENCY_PLAZA_COIN, 70));
    // The good count of 7 would already have failed for 70, so the two checks tell the counts
    // apart. They also show that an equal balance is enough.
    EXPECT_FALSE(helper.CheckMoney(CURRENCY_PLAZA_COIN, 71));
}

TEST_F(ShopTest, ThePaidCountStartsEachDayAtZero)
{
    SetNow(MIDNIGHT + 7 * HOUR);
    CShopHelper helper;
    Shop(1)->SetFlushCount(3);
    // It is 07:00 now. A last refresh at 01:00 is on the same day and keeps the count of 3; one at
    // 23:00 the evening before resets it to 0.
    Shop(1)->SetFlushTime(MIDNIGHT + HOUR);
    helper.CheckDayFirstFlush(EShopType_First);
    EXPECT_EQ(3u, Shop(1)->GetFlushCount());
    Shop(1)->SetFlushTime(MIDNIGHT - HOUR);
    helper.CheckDayFirstFlush(EShopType_First);
    EXPECT_EQ(0u, Shop(1)->GetFlushCount());
}

TEST_F(ShopTest, APurchaseAddsTheUnitsAndTakesThePriceOfItsCurrency)
{
    AddRecord<CItemParam>(TABLE_ITEM, 600);
    AddRecord<CItemParam>(TABLE_ITEM, 700);
    struct SCase
    {
        ECurrencyType eCurrency;
        std::function<long long()> balance;
    };
    CDynamicData* pData = Player().GetDynamicData();
    const SCase cases[] = {
        {CURRENCY_GOLD, [&] { return static_cast<long long>(pData->GetGold()); }},
        {CURRENCY_RUNE, [&] { return pData->GetRune(); }},
        {CURRENCY_ITEM, [&] { return Player().GetPropsContainer()->GetPropsNum(700); }},
        {CURRENCY_COUPON, [&] { return pData->GetSlot(CDynamicData::SLOT_COUPON); }},
        {CURRENCY_PLAZA_COIN, [&] { return Plaza()->GetGoodCount(); }},
        {CURRENCY_PVP_COIN, [&] { return Player().m_PVPCom.GetPvpCoin(); }},
        {CURRENCY_CRUSADE_COIN, [&] { return Player().GetTrialCom()->GetCrusadeCoin(); }},
    };
    int nGoods = 10;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.eCurrency);
        // The balances go back to 1000 for each case, so the order of the cases does not matter.
        // Item 700 is topped up by the difference: once its own case has left 986, the next one
        // adds 14.
        pData->SetGold(1000);
        pData->SetSlot(CDynamicData::SLOT_RUNE, 1000);
        pData->SetSlot(CDynamicData::SLOT_COUPON, 1000);
        Player().GetPropsContainer()->AddProps(700, 1000 - Player().GetPropsContainer()->GetPropsNum(700),
                                               EItemSource_Default);
        Plaza()->SetGoodCount(1000);
        Player().m_PVPCom.SetPvpCoin(1000);
        Player().GetTrialCom()->SetCrusadeCoin(1000);
        CShopParam* pGoods = AddGoods(++nGoods, c.eCurrency, 7, 5);
        pGoods->SetItemId(600);
        pGoods->SetCostItem(700);
        // Without the clear, field 3 would be a repeated id from the second case on: the new goods
        // would be ignored and the bought units would grow to 20.
        Shop(4)->ClearShop();
        Shop(4)->AddShopItem(3, nGoods, 0);
        const int nBefore = Player().GetPropsContainer()->GetPropsNum(600);
        ASSERT_TRUE(Reply(30098, Body().I(4).Byte(9).I(3).I(nGoods).I(2).I(0)));
        // Two purchases of 5 units at price 7 add 10 items and take 14. Item 600 piles up over the
        // cases, hence the reading taken before the reply.
        EXPECT_EQ(nBefore + 10, Player().GetPropsContainer()->GetPropsNum(600));
        EXPECT_EQ(10, Shop(4)->GetShopBuyItem(3));
        EXPECT_EQ(1000 - 14, c.balance());
    }
}

TEST_F(ShopTest, ACardGoodsAddsOneCardPerValue)
{
    CCardParam* pCard = AddCard(55, 1, 1, 100.0f, 10.0f);
    pCard->SetFirstStar(2);
    pCard->SetCardSplitParam(800, 4);
    AddGoods(20, CURRENCY_GOLD, 1, 1)->SetCardId(55);
    Player().GetDynamicData()->SetGold(10);
    // The purchase count is 1 but three values follow, and the values decide how many copies
    // arrive. Copies two and three give 4 of item 800 each, 8 together.
    ASSERT_TRUE(Reply(30098, Body().I(1).Byte(0).I(1).I(20).I(1).I(3).Ints({4, 5, 6})));
    // The first copy is the card; the two others split into its items.
    EXPECT_EQ(1, Player().GetCardContainer()->GetCardCount());
    EXPECT_EQ(8, Player().GetPropsContainer()->GetPropsNum(800));
}

TEST_F(ShopTest, HugeCountsClampAndTheGoldNeverWraps)
{
    AddRecord<CItemParam>(TABLE_ITEM, 600);
    AddGoods(30, CURRENCY_GOLD, 4000000000u, 4000000000u)->SetItemId(600);
    Player().GetDynamicData()->SetGold(5);
    Shop(1)->AddShopItem(1, 30, 0);
    // A count of -1 acts as a huge unsigned one, so the units are clamped to INT_MAX both in the
    // bag and in the bought total. The price, 4000000000 x 4294967295, is about 1.7e19, which fits
    // an unsigned 64-bit number but not a signed one; the 5 gold held drops to 0.
    ASSERT_TRUE(Reply(30098, Body().I(1).Byte(0).I(1).I(30).I(-1).I(0)));
    EXPECT_EQ(0u, Player().GetDynamicData()->GetGold());
    EXPECT_EQ(INT_MAX, Player().GetPropsContainer()->GetPropsNum(600));
    EXPECT_EQ(INT_MAX, Shop(1)->GetShopBuyItem(1));

    // A negative deduction adds, up to the largest balance.
    Player().GetDynamicData()->SetGold(UINT64_MAX - 1);
    EXPECT_TRUE(CShopHandle::DecMoney(CURRENCY_GOLD, -5));
    EXPECT_EQ(UINT64_MAX, Player().GetDynamicData()->GetGold());
    // Rune is signed and may go below zero: one above the minimum, less 10, stops at INT_MIN.
    Player().GetDynamicData()->SetSlot(CDynamicData::SLOT_RUNE, INT_MIN + 1);
    EXPECT_TRUE(CShopHandle::DecMoney(CURRENCY_RUNE, 10));
    EXPECT_EQ(INT_MIN, Player().GetDynamicData()->GetRune());
}

TEST_F(ShopTest, GoodsRepliesReplaceTheFieldsAndPayTheRefresh)
{
    CShop* pRow = AddRecord<CShop>(TABLE_SHOP, 5);
    pRow->SetCurrencyType(CURRENCY_PLAZA_COIN);
    pRow->SetInitMoney(20);
    pRow->SetAddMoney(10);
    // A leftover field whose id is not in the reply shows that old fields are replaced and not
    // merged.
    Shop(5)->AddShopItem(99, 1, 1);
    Plaza()->SetGoodAllCount(500);
    SetNow(MIDNIGHT + HOUR);
    // 30101: price 20, one paid refresh today, time, all count 480 after it, three fields.
    ASSERT_TRUE(Reply(
        30101,
        Body().Ints({5, 20, 1, static_cast<int>(MIDNIGHT), 480, 3}).Ints({1, 11, 0, 2, 12, 1, 3, 13, 2})));
    ASSERT_EQ(3, Shop(5)->GetShopItemCount());
    EXPECT_FALSE(Shop(5)->HasShopItem(99));
    EXPECT_EQ(13, Shop(5)->GetShopItem(2));
    EXPECT_EQ(2, Shop(5)->GetShopBuyItem(3));
    // The total in the reply is the one after payment, 500 - 20 = 480, so the price must not come
    // off it again.
    EXPECT_EQ(480, Plaza()->GetGoodAllCount());
    EXPECT_EQ(MIDNIGHT, Shop(5)->GetFlushTime());
    // The next paid refresh of the day costs the first price plus one step.
    EXPECT_EQ(30, pRow->GetRefreshPrice(static_cast<int>(Shop(5)->GetFlushCount())));

    // 30099 of a gold shop takes its price; a negative time is kept sign-extended.
    AddRecord<CShop>(TABLE_SHOP, 1)->SetCurrencyType(CURRENCY_GOLD);
    Player().GetDynamicData()->SetGold(100);
    // Unlike 30101, this reply has no total after the time; the number of goods follows at once.
    // The price comes off the gold, 100 - 40 = 60.
    ASSERT_TRUE(Reply(30099, Body().Ints({1, 40, 2, -1, 1, 7, 70, 0})));
    EXPECT_EQ(60u, Player().GetDynamicData()->GetGold());
    EXPECT_EQ(UINT64_MAX, Shop(1)->GetFlushTime());
    EXPECT_EQ(2u, Shop(1)->GetFlushCount());
}

TEST_F(ShopTest, RefusedRepliesChangeNothing)
{
    AddRecord<CItemParam>(TABLE_ITEM, 600);
    AddGoods(40, CURRENCY_GOLD, 1, 1)->SetItemId(600);
    AddRecord<CShop>(TABLE_SHOP, 1)->SetCurrencyType(CURRENCY_GOLD);
    Player().GetDynamicData()->SetGold(50);
    Shop(1)->AddShopItem(1, 40, 0);
    // The rows exist, the field is on sale and the gold is enough, so a body below is refused for
    // its own defect. A handler that paid or cleared before checking the whole body would show up
    // in the comparison.
    const std::vector<long long> before = Snapshot();
    const Bytes purchases[] = {
        Body().I(-1).Byte(0).I(1).I(40).I(1).I(0), // shop types outside 0 to 7
        Body().I(8).Byte(0).I(1).I(40).I(1).I(0),
        Body().I(1).Byte(0).I(1).I(41).I(1).I(0),      // no goods row
        Body().I(1).Byte(0).I(1).I(40).I(1).I(2).I(5), // ends before its n values
        Body().I(1).Byte(0).I(1).I(40).I(1).Byte(0),   // ends inside n
        Body().I(1).Byte(0).I(1).I(40).I(1),           // 17 bytes
    };
    for (const Bytes& body : purchases)
        EXPECT_FALSE(Reply(30098, body));
    // A count of 0x7fffffff at 12 bytes per field does not fit 32 bits, so a size check done in 32
    // bits could wrap and accept that body.
    const Bytes goods[] = {
        Body().Ints({-1, 0, 0, 0, 0}),
        Body().Ints({8, 0, 0, 0, 0}),
        Body().Ints({1, 10, 0, 0, 2, 1, 1, 1}),
        Body().Ints({1, 10, 0, 0, 0x7fffffff}),
        Body().Ints({1, 10, 0, 0}),
    };
    for (const Bytes& body : goods)
    {
        EXPECT_FALSE(Reply(30099, body));
        Bytes paid = body;
        // 30101 has one more int after the first four, so four zero bytes go in at offset 16. The
        // shortest body is exactly 16 bytes long, which makes this its end and still a valid
        // position.
        paid.insert(paid.begin() + 16, {0, 0, 0, 0});
        EXPECT_FALSE(Reply(30101, paid));
    }
    EXPECT_EQ(before, Snapshot());
}

TEST_F(ShopTest, ASaleTakesTheItemsAndPaysTheirPrice)
{
    AddRecord<CItemParam>(TABLE_ITEM, 600)->SetSellPrice(25);
    Player().GetPropsContainer()->AddProps(600, 5, EItemSource_Default);
    Player().GetDynamicData()->SetGold(10);
    ASSERT_TRUE(Reply(30100, Body().I(600).I(2)));
    EXPECT_EQ(3, Player().GetPropsContainer()->GetPropsNum(600));
    // The item's sell price is paid per piece: 10 + 2 x 25 = 60.
    EXPECT_EQ(60u, Player().GetDynamicData()->GetGold());
    EXPECT_FALSE(Reply(30100, Body().I(600)));
}

TEST_F(ShopTest, RequestsLeaveByteForByte)
{
    StartServer();
    ASSERT_TRUE(CShopSend::RequestFlushGood(false, EShopType_First));
    ASSERT_TRUE(CShopSend::RequestFlushGood(true, static_cast<EShopType>(3)));
    ASSERT_TRUE(CShopSend::RequestBuyGood(-2, 40, 3, static_cast<EShopType>(4)));
    ASSERT_TRUE(CShopSend::RequestSellItem(600, 2));
    // The numbers are pairs of id and count, so the last 5 has no partner and is left out; the
    // leading 4 in the body counts the numbers sent.
    ASSERT_TRUE(CShopSend::RequestSellItemEx({600, 2, 601, 9, 5}));
    // Five requests are out and ten frames are waited for. Ints go lowest byte first, so shop 3
    // with the paid flag is 3, 0, 0, 0, 1. In the purchase body the shop comes first although it
    // is the last argument.
    const std::vector<Bytes> flush = Bodies(10, 142);
    ASSERT_EQ(2u, flush.size());
    EXPECT_EQ(Bytes({1, 0, 0, 0, 0}), flush[0]);
    EXPECT_EQ(Bytes({3, 0, 0, 0, 1}), flush[1]);
    EXPECT_EQ(std::vector<Bytes>{Body().I(4).I(-2).I(40).I(3)}, Bodies(10, 143));
    EXPECT_EQ(std::vector<Bytes>{Body().I(600).I(2)}, Bodies(10, 141));
    EXPECT_EQ(std::vector<Bytes>{Body().I(4).I(600).I(2).I(601).I(9)}, Bodies(10, 144));
}

TEST_F(ShopTest, GiftCodesOfOneToEightBytesReachTheWorldServer)
{
    StartServer();
    CQuestionSend* pSend = CGameNetMgr::m_pInstance->GetQuestionSend();
    // The limit is on bytes: the three characters take three bytes each in UTF-8, 9 in all, and
    // are refused just as the nine letters are. The single body at the end shows that the refused
    // codes sent nothing.
    EXPECT_FALSE(pSend->SendGiftExchange(""));
    EXPECT_FALSE(pSend->SendGiftExchange("ABCDEFGHI"));
    EXPECT_FALSE(pSend->SendGiftExchange("\xe7\xa4\xbc\xe7\x89\xa9\xe7\xa0\x81")); // three CJK characters
    ASSERT_TRUE(pSend->SendGiftExchange("ABCD1234"));
    EXPECT_EQ(std::vector<Bytes>{Body().Text("ABCD1234")}, Bodies(2, 5016));
}

TEST_F(ShopTest, AnEmptyOrStaleShopAsksForItsGoods)
{
    StartServer();
    AddRecord<CShop>(TABLE_SHOP, 1);
    SetPoints();
    SetNow(MIDNIGHT + 7 * HOUR);
    Listen("Shop_SetCalcFlushTime");
    CShopHelper helper;
    helper.RefShop(EShopType_First, true, 1); // no goods: asks
    Shop(1)->AddShopItem(4, 40, 0);
    // 06:01 lies after the 06:00 point, so at 07:00 the goods are fresh; the 05:00 set further
    // down lies before it and makes them stale.
    Shop(1)->SetFlushTime(MIDNIGHT + 6 * HOUR + 60);
    helper.RefShop(EShopType_First, true, 1); // fresh: no request
    EXPECT_EQ(std::vector<unsigned int>{40}, helper.GetGoodsIds());
    EXPECT_EQ(std::vector<unsigned int>{4}, helper.GetFieldIds());
    Shop(1)->SetFlushTime(MIDNIGHT + 5 * HOUR);
    helper.RefShop(EShopType_First, true, 1); // stale: asks
    // The shop is still stale, but false skips the check, so this call sends nothing and the total
    // stays at two requests.
    helper.RefShop(EShopType_First, false, 1);
    EXPECT_EQ(2, PostCount("Shop_SetCalcFlushTime"));
    EXPECT_EQ(2u, Bodies(4, 142).size());
}
} // namespace
