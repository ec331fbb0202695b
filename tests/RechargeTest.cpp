/*
 * Follows a purchase of rune from the choice of payment road to the credit, against a loopback
 * game server, a recording SDK and a recording platform. Requests leave through CRechargeSend and
 * are read back as server frames or recorded calls, while Reply puts answers straight into the
 * registered message handlers. Answers of the SDK and the store come in on other threads and take
 * effect once CSynchronizateLogic's MainThread runs on the test's thread. The managers, the
 * platform and the SDK are global instances, so the fixture sets them up in a fixed order and lets
 * go of them again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/UserDefault.h"
#include "engine/desktop/DesktopAppPlatform.h"
#include "engine/desktop/DesktopGameSdk.h"

#include "devserver/BodyBuilder.h"
#include "support/LoopbackConnect.h"
#include "devserver/LoopbackGameServer.h"
#include "support/PlayerFixture.h"

#include "Net/NetLogic.h"
#include "Support/MsgHandleDataMgr.h"
#include "Support/SynchronizateLogic.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "login/Account.h"
#include "login/GameSdk.h"
#include "shop/RechargeHandle.h"
#include "shop/RechargeLogic.h"
#include "shop/RechargeSend.h"
#include "shop/RechargeSuc.h"
#include "tables/ConfigInfo.h"
#include "tables/RechargeInfo.h"
#include "tables/ThewBuyParam.h"

// Buying rune: the four payment roads, the polling of the result and the credit.

namespace
{
using Bytes = std::vector<unsigned char>;
using Server = CLoopbackGameServer;
using testsupport::Body;

// Request id of the poll for a purchase's result; the first poll's body is the single byte 0.
const unsigned short POLL = 202;

// Starts with login strategy 2, the recharge handlers registered and one visible pack, id 3. Tests
// swap the platform or add rows from there.
class RechargeTest : public testsupport::PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        // Pins the device identifier, so that the web payment's address and its signature come out
        // the same on each run.
        engine::UserDefault::getInstance()->setStringForKey(engine::DesktopAppPlatform::kUniqueIdentifierKey,
                                                            "0123456789abcdef");
        UsePlatform(2);
        engine::IGameSdk::setInstance(&m_sdk);
        // The handlers go into this manager's table, where Reply looks them up, so the manager has
        // to exist first. The handle object is only needed to fill the table; Reply calls the
        // stored functions after it is gone.
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        CRechargeHandle handle;
        handle.SetHandleTable(CGameNetMgr::m_pInstance->GetMsgHandleDataMgr());
        handle.RegistAllSysTemHandle();
        CRechargeInfo* pPack = AddRecord<CRechargeInfo>(TABLE_RECHARGE, 3);
        // The SDK road passes this price on as "600", the platform's pay after reply 30169 as "6".
        pPack->SetPrice(6);
        pPack->SetTavruneId("tav-3");
        pPack->SetName("Small pack");
        pPack->SetProductId("store.3");
        pPack->SetVisible(true);
        Player().SetRoleName("Hero");
        SetRow(TABLE_CONFIG, 159, "60");
        // Waits between the polls in seconds: 5, then 10, then 20 put them at 5, 15 and 35 after
        // the first. The rows are written before SetIntervalTime is called.
        SetRow(TABLE_CONFIG, 160, "5|10|20");
        Recharge()->SetIntervalTime();
        // Polling stops for good after 60 seconds, even if no credit has come.
        Recharge()->SetTotleTime(60.0f);
    }

    // The synchronizer is a singleton, so an order still queued there would run in the next test.
    // The SDK and platform instances point at members of this fixture and are unset before those
    // are destroyed.
    void TearDown() override
    {
        m_server.Stop();
        CSynchronizateLogic::GetInstance()->Clear();
        engine::IGameSdk::setInstance(nullptr);
        engine::IAppPlatform::setInstance(nullptr);
        PlayerTest::TearDown();
    }

    // Replaces the platform. The old one is destroyed by the reset, so the new one is installed at
    // once, and its list of recorded calls starts empty.
    void UsePlatform(int nStrategy)
    {
        engine::DesktopAppPlatform::Settings settings;
        settings.nLoginStrategy = nStrategy;
        settings.strIpAddress = "10.0.0.7";
        m_pPlatform.reset(new engine::DesktopAppPlatform(settings));
        engine::IAppPlatform::setInstance(m_pPlatform.get());
    }

    // Changes a row that exists and adds one otherwise, so a test can set the same row again
    // midway, as the road test does with row 42.
    void SetRow(ETable eTable, int nId, const char* szValue)
    {
        CConfigInfo* pRow = CTableDataMgr::m_pInstance->GetData<CConfigInfo>(eTable, nId);
        if (pRow == nullptr)
            pRow = AddRecord<CConfigInfo>(eTable, nId);
        pRow->SetInfo(szValue);
    }

    static CRechargeLogic* Recharge() { return CGameLogicMgr::m_pInstance->GetRechargeLogic(); }

    // Runs a message's handler on the test's thread without the network. False means that the id
    // has no handler or that the handler refused the body.
    static bool Reply(unsigned short uId, const Bytes& body)
    {
        HandleFun pFun = CGameNetMgr::m_pInstance->GetMsgHandleDataMgr()->GetSystemHandle(uId);
        // The handler takes a pointer to writable bytes, so it gets a copy; an empty body goes in
        // as null with size 0.
        Bytes copy = body;
        return pFun != nullptr && pFun(uId, 0, 0, 0, copy.empty() ? nullptr : copy.data(),
                                       static_cast<unsigned short>(copy.size()));
    }

    void StartServer()
    {
        ASSERT_TRUE(testsupport::ConnectLoopback(CGameNetMgr::m_pInstance->GetNetLogic(), m_server));
    }

    // The bodies of one request id once the server holds the frames (each request follows
    // its link message).
    std::vector<Bytes> Bodies(size_t nRequests, unsigned nMsgId)
    {
        // nRequests counts the requests sent so far under whatever id. The request 198 in the road
        // test is the third one after two of 201, so it asks for 6 frames and gets one body.
        return testsupport::FrameBodies(m_server, 2 * nRequests, nMsgId);
    }

    // Frames of dt seconds up to the time; the polls sent on the way.
    void RunTo(float& fNow, float fEnd)
    {
        // Steps are half a second, so the time ends on the next half: up to 4.9 makes ten frames
        // and stops at 5.0, up to 5.6 stops at 6.0. fNow is kept by the caller, and a later call
        // goes on from there.
        for (; fNow < fEnd; fNow += 0.5f)
            Recharge()->FrameMove(0.5f);
    }

    // The SDK's answer to the last pay, from a thread of the SDK's own.
    static void AnswerPayOnAnotherThread(const char* szOrder)
    {
        // The join lets the callback finish before the test looks, so whatever has not happened by
        // then was left to the main thread.
        std::thread sdk([szOrder] { Java_com_tavrune_sdk_GameSDK_nativePayCallback(szOrder); });
        sdk.join();
    }

    std::unique_ptr<engine::DesktopAppPlatform> m_pPlatform;
    engine::DesktopGameSdk m_sdk;
    Server m_server;
};

// Strategy 2 pays through the SDK, 4 and 8 ask the server with request 201, and 3 goes to the
// store or the server depending on game config row 42.
TEST_F(RechargeTest, ThePlatformsStrategyChoosesTheRoad)
{
    StartServer();
    CAccount::m_pInstance = new CAccount();
    CAccount::m_pInstance->SetGameServerId(12);
    SetRow(TABLE_CHANNEL_CONFIG, 1, "chan");
    SetRow(TABLE_GAME_CONFIG, 11, "srv-text");
    // Above 32 bits: 4294967301 in decimal. Cut to 32 bits it would show as 5 in the extra text.
    Player().SetPlayerId(0x100000005ull);

    CRechargeSend::SendRechargeInfo(3);
    CRechargeSend::SendRechargeInfo(9); // no such pack: the SDK is not asked
    ASSERT_EQ(1u, m_sdk.getCalls().size());
    // Game server id, channel row 1, player id, address, device identifier and pack id, joined by
    // bars.
    const std::string strExtra = "12|chan|4294967301|10.0.0.7|" + m_pPlatform->GetUUID() + "|3";
    EXPECT_EQ(
        (std::vector<std::string>{"1", "600", "tav-3", "Small pack", "5", "Hero", "srv-text", strExtra}),
        m_sdk.getCalls()[0].vecArgs);

    // This road sends the id without looking up the pack: 9 is not in the table and still reaches
    // the server.
    UsePlatform(4);
    CRechargeSend::SendRechargeInfo(3);
    UsePlatform(8);
    CRechargeSend::SendRechargeInfo(9);
    EXPECT_EQ((std::vector<Bytes>{Body().I(3), Body().I(9)}), Bodies(2, 201));

    // A fresh platform, so the call count below starts at zero. With row 42 at "2" the pack's
    // product id goes to the platform's pay; pack 9 has none and adds no call.
    UsePlatform(3);
    SetRow(TABLE_GAME_CONFIG, 42, "2");
    CRechargeSend::SendRechargeInfo(3);
    CRechargeSend::SendRechargeInfo(9);
    ASSERT_EQ(1u, m_pPlatform->getCalls().size());
    EXPECT_EQ("pay", m_pPlatform->getCalls()[0].strMethod);
    EXPECT_EQ((std::vector<std::string>{"", "store.3", ""}), m_pPlatform->getCalls()[0].vecArgs);

    // At "0" the same strategy asks the server with request 198 instead.
    SetRow(TABLE_GAME_CONFIG, 42, "0");
    CRechargeSend::SendRechargeInfo(3);
    EXPECT_EQ(std::vector<Bytes>{Body().I(3)}, Bodies(3, 198));
}

TEST_F(RechargeTest, TheSdkCallbackOnlyHandsTheOrderToTheMainThreadWhichThenPolls)
{
    StartServer();
    CRechargeSend::SendRechargeInfo(3);
    AnswerPayOnAnotherThread("order-1");
    // Nothing left from the SDK's thread: no request and no polling yet.
    EXPECT_EQ(0u, CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize());
    EXPECT_FALSE(Recharge()->GetUpdateRecharge());
    EXPECT_TRUE(m_server.GetFrames().empty());

    // Takes over the queued order: polling is switched on and the first poll goes out at once,
    // before a frame has passed.
    CSynchronizateLogic::GetInstance()->MainThread();
    EXPECT_TRUE(Recharge()->GetUpdateRecharge());
    EXPECT_EQ(std::vector<Bytes>{Bytes{0}}, Bodies(1, POLL));

    // Polls at 5, 15 and 35 seconds, then none.
    float fNow = 0.0f;
    // Total polls including the immediate one. After 5.0 seconds run there is still one, after 6.0
    // there are two; likewise 15.0 and 16.0 seconds lie on either side of the third.
    const std::pair<float, size_t> checks[] = {{4.9f, 1}, {5.6f, 2}, {14.9f, 2}, {15.6f, 3}, {35.6f, 4}};
    for (const auto& check : checks)
    {
        RunTo(fNow, check.first);
        EXPECT_EQ(check.second, Bodies(check.second, POLL).size()) << "at " << check.first;
    }
    // Past the 60 seconds polling switches itself off, with no fifth poll on the way.
    RunTo(fNow, 70.0f);
    EXPECT_FALSE(Recharge()->GetUpdateRecharge());
    EXPECT_EQ(4u, Bodies(4, POLL).size());

    // The next purchase polls from the first interval again.
    CRechargeSend::SendRechargeInfo(3);
    AnswerPayOnAnotherThread("order-2");
    CSynchronizateLogic::GetInstance()->MainThread();
    // A new round counts from zero: one poll at once and one after 5 seconds raise the total from
    // 4 to 6.
    fNow = 0.0f;
    RunTo(fNow, 5.6f);
    EXPECT_EQ(6u, Bodies(6, POLL).size());
    // A second answer without a new pay is ignored.
    AnswerPayOnAnotherThread("order-3");
    CSynchronizateLogic::GetInstance()->MainThread();
    RunTo(fNow, 6.0f);
    EXPECT_EQ(6u, Bodies(6, POLL).size());
}

TEST_F(RechargeTest, ACompletedStorePaymentIsReportedFromTheMainThread)
{
    StartServer();
    std::thread app([] { Java_com_cardquiz_client_AppReflect_PaySuc("store-77"); });
    app.join();
    // The app's callback leaves its order for the main thread, so nothing waits to be sent yet.
    EXPECT_EQ(0u, CGameNetMgr::m_pInstance->GetNetLogic()->GetSendQueueSize());
    CSynchronizateLogic::GetInstance()->MainThread();
    EXPECT_EQ(std::vector<Bytes>{Body().Text("store-77")}, Bodies(1, 199));
}

TEST_F(RechargeTest, TheCreditSetsRuneAndVipAndRefillsTheList)
{
    AddRecord<CRechargeInfo>(TABLE_RECHARGE, 4)->SetVisible(true);
    // Pack 4 may be bought once; the credit below counts as that purchase and takes it off the
    // list.
    CTableDataMgr::m_pInstance->GetData<CRechargeInfo>(TABLE_RECHARGE, 4)->SetBuyCount(1);
    AddRecord<CRechargeInfo>(TABLE_RECHARGE, 5)->SetVisible(true); // no limit
    Listen("Recharge_PushRecharge");
    Listen("Ref_VipInfo");
    // Polling is on beforehand, so that the credit can be seen to end it.
    Recharge()->StartUpdateRecharge();
    // Rune 300, VIP level 4, VIP experience 150, then a count of 3 and as many pairs of pack id
    // and text: 4 "a", 5 "" and 77 "x". Pack 77 is not in the table: it is passed over without a
    // recorded purchase, and the body is still accepted.
    ASSERT_TRUE(Reply(30167, Body().Ints({300, 4, 150, 3, 4}).Text("a").I(5).Text("").I(77).Text("x")));
    EXPECT_EQ(300, Player().GetDynamicData()->GetRune());
    EXPECT_EQ(4, Player().GetDynamicData()->GetVipLevel());
    EXPECT_EQ(150, Player().GetDynamicData()->GetSlot(CDynamicData::SLOT_VIP_EXP));
    EXPECT_EQ(0, Player().m_RechargeCom.GetRechargeTime(77));
    EXPECT_EQ(1, Player().m_RechargeCom.GetRechargeTime(4));
    EXPECT_FALSE(Recharge()->GetUpdateRecharge());
    EXPECT_EQ(1, PostCount("Ref_VipInfo"));
    // Packs 3 and 5 stay; pack 4, bought up to its limit, is gone.
    ASSERT_EQ(2, PostCount("Recharge_PushRecharge"));
    EXPECT_EQ(CTableDataMgr::m_pInstance->GetData<CRechargeInfo>(TABLE_RECHARGE, 5),
              Posts("Recharge_PushRecharge")[1].GetObj());
}

TEST_F(RechargeTest, TheWebPaymentOpensASignedAddressWithTheTextsEncoded)
{
    SetRow(TABLE_GAME_CONFIG, 10, "7");
    SetRow(TABLE_GAME_CONFIG, 11, "3");
    SetRow(TABLE_GAME_CONFIG, 12, "https://pay.example/p?a=%s&b=%s&g=%d&s=%d&c=%s&ch=%d&d=%s&sign=%s");
    SetRow(TABLE_GAME_CONFIG, 13, "k3y-SECRET");
    // Takes the same kinds of values in the same order as the address in row 12. With the reply
    // below it joins o2, 7, 3 and "o 3" to "o273o 3", the piece searched for in the log at the
    // end.
    SetRow(TABLE_GAME_CONFIG, 14, "%s%s%d%d%s%d%s%s");
    SetRow(TABLE_CHANNEL_CONFIG, 1, "9");
    // Characters with a meaning in an address are encoded: & becomes %26, = becomes %3D, / becomes
    // %2F and the blank %20, while dots stay.
    ASSERT_TRUE(Reply(30168, Body().Text("&x=1/../").Text("o2").Text("o 3")));
    EXPECT_TRUE(Recharge()->GetUpdateRecharge());
    ASSERT_EQ(1u, m_pPlatform->getCalls().size());
    EXPECT_EQ("JumpBrower", m_pPlatform->getCalls()[0].strMethod);
    EXPECT_EQ("https://pay.example/p?a=%26x%3D1%2F..%2F&b=o2&g=7&s=3&c=o%203&ch=9&d=0123456789abcdef"
              "&sign=c26049c006d967307fa3ca3e062fc279",
              m_pPlatform->getCalls()[0].vecArgs[0]);

    // A format that does not take the values opens nothing.
    SetRow(TABLE_GAME_CONFIG, 12, "https://pay.example/p?a=%d");
    // The reply itself is well formed and accepted; only the address cannot be built, so the count
    // of calls stays at 1.
    ASSERT_TRUE(Reply(30168, Body().Text("a").Text("b").Text("c")));
    EXPECT_EQ(1u, m_pPlatform->getCalls().size());
    // Neither the key nor the joined text may turn up in the log, whether the address was opened
    // or refused.
    for (const std::string& strLine : LogLines())
    {
        EXPECT_EQ(std::string::npos, strLine.find("k3y-SECRET")) << strLine;
        EXPECT_EQ(std::string::npos, strLine.find("o273o 3")) << strLine;
    }
}

TEST_F(RechargeTest, TheVipBarStaysWithinItsRange)
{
    // Experience, need and percent. 299 of 300 is cut down to 99, so the bar is full only at the
    // need itself. A need of 0 or less gives 0, and INT_MAX times 100 would not fit an int.
    const int cases[][3] = {{150, 300, 50}, {299, 300, 99}, {900, 300, 100},  {5, 0, 0},
                            {5, -1, 0},     {-5, 10, 0},    {INT_MAX, 1, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(c[2], CRechargeLogic::GetLevelPercent(c[0], c[1])) << c[0] << " of " << c[1];

    Player().GetDynamicData()->SetSlot(CDynamicData::SLOT_VIP_EXP, 150);
    EXPECT_EQ(150, Recharge()->GetCurLevelExp());
    // -1 stands for a missing row; GetLevelPercent turns such a need into 0.
    EXPECT_EQ(-1, Recharge()->GetCurLevelUpNeedExp());
    AddRecord<CThewBuyParam>(TABLE_BUY_THEW, 0)->SetVipExp(300);
    EXPECT_EQ(300, Recharge()->GetCurLevelUpNeedExp());
}

TEST_F(RechargeTest, RefusedBodiesChangeNothing)
{
    Player().GetDynamicData()->SetSlot(CDynamicData::SLOT_RUNE, 9);
    // The first body lacks the pack count, and the third claims 0x7fffffff packs with none
    // following. Each starts with valid numbers, so rune staying at 9 shows that the whole body is
    // checked before anything is stored.
    const Bytes credits[] = {
        Body().Ints({300, 4, 150}), Body().Ints({300, 4, 150, 2, 3}).Text("a"), // ends before its second pack
        Body().Ints({300, 4, 150, 0x7fffffff}),
        Body().Ints({300, 4, 150, 1, 3}).U16(2000), // a text past the body
    };
    for (const Bytes& body : credits)
        EXPECT_FALSE(Reply(30167, body));
    // The web payment's reply needs three texts.
    EXPECT_FALSE(Reply(30168, Body().Text("a").Text("b")));
    EXPECT_FALSE(Reply(30169, Body().Text("").Text("order").Text("9"))); // no such pack
    EXPECT_FALSE(Reply(30170, Bytes{1, 2}));
    EXPECT_EQ(9, Player().GetDynamicData()->GetRune());
    EXPECT_EQ(0, Player().m_RechargeCom.GetRechargeTime(3));
    EXPECT_FALSE(Recharge()->GetUpdateRecharge());
    EXPECT_TRUE(m_pPlatform->getCalls().empty());

    // The same reply with a pack that exists goes through, so the refusal above was due to the
    // pack id.
    ASSERT_TRUE(Reply(30169, Body().Text("").Text("order").Text("3")));
    EXPECT_TRUE(Recharge()->GetUpdateRecharge());
    EXPECT_EQ((std::vector<std::string>{"6", "order", "3"}), m_pPlatform->getCalls()[0].vecArgs);
}
} // namespace
