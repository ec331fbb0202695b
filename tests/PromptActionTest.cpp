/*
 * Puts yes/no prompts into the message box, confirms them as a player would and checks what the
 * action did. The usual path is to set the player's numbers, hand a prompt to PromptInfo, call
 * ProcConfirm on the box and then look at the box, the tips, the balances and the bytes that
 * reached a loopback server. Requests travel over a local connection, so tests wait for frames
 * instead of reading them at once. The player, network manager and screen manager are global
 * instances, built in SetUp for every test and taken down in a fixed order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/LoopbackGameServer.h"
#include "support/PlayerFixture.h"
#include "support/PromptFixture.h"

#include "Net/NetLogic.h"
#include "UI/cards/BlendChipConfirm.h"
#include "UI/cards/CardAdvance.h"
#include "UI/cards/CardCostConfirm.h"
#include "UI/cards/CardStarAddConfirm.h"
#include "UI/dungeon/FubenBaseNeedSwordConfirm.h"
#include "UI/dungeon/ResetFubenTimesPrompt.h"
#include "UI/dungeon/SignInPatchConfirm.h"
#include "UI/framework/MsgBoxYesNo.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/PromptBox.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/YesNoPrompt.h"
#include "UI/quiz/AnswerUI.h"
#include "UI/quiz/InputQuestionSendOKPrompt.h"
#include "UI/quiz/InputQuestionUI.h"
#include "UI/quiz/Question_DeleteQuestionPrompt.h"
#include "UI/quiz/UseATItemPrompt.h"
#include "UI/shop/RechargePrompt.h"
#include "UI/shop/ReflushShopPrompt.h"
#include "UI/social/DeleteFriend.h"
#include "core/MsgCenterMgr.h"
#include "core/TimeMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "quiz/QuestionPiazzaMgr.h"
#include "shop/ShopHelper.h"
#include "social/FriendHelper.h"
#include "tables/ConfigMgr.h"
#include "tables/TableAnswerTalent.h"
#include "tables/TableConfig.h"
#include "tables/TableGoldConsume.h"

namespace
{

using Server = CLoopbackGameServer;

// One list shared by the recording screens. It outlives a single test, so SetUp empties it.
std::vector<std::string>& ScreenCalls()
{
    static std::vector<std::string> s_vecCalls;
    return s_vecCalls;
}

// The answer screen's tools, recorded.
class CRecordingAnswerUI : public CAnswerUI
{
public:
    // Writes down the effect number and returns m_bApplies, so the test decides whether the tool
    // counts as having worked.
    bool RemoveTwoWrongResult(int nEffect) override
    {
        ScreenCalls().push_back("remove two " + std::to_string(nEffect));
        return m_bApplies;
    }
    bool ShowRightResultEffect(int nEffect) override
    {
        ScreenCalls().push_back("show right " + std::to_string(nEffect));
        return m_bApplies;
    }
    // Whether the tool finds what it needs on the question.
    bool m_bApplies = true;
};

// Writes into the same list as the answer screen, which keeps the order of clearing and focusing
// visible.
class CRecordingInputQuestionUI : public CInputQuestionUI
{
public:
    void ClearInputData() override { ScreenCalls().push_back("clear"); }
    void SetQuestionNameInput() override { ScreenCalls().push_back("focus question"); }
};

// The screen manager with screens of the test's own put in by type.
class CScreensUIManager : public CUIManager
{
public:
    // Only types the test has put in are answered from the map. Others fall through to the base
    // class, so the message box and the loading panel stay the real ones.
    CUIBase* GetUI(EUIType eType) override
    {
        auto it = m_mapScreens.find(eType);
        return it != m_mapScreens.end() ? it->second : CUIManager::GetUI(eType);
    }
    // Holds plain pointers. TearDown releases what is still in the map, and a test that takes an
    // entry out must release that screen itself.
    std::map<EUIType, CUIBase*> m_mapScreens;
};

// Confirmations whose actions send a request, against the loopback server.
class PromptActionTest : public PromptFixture
{
protected:
    // Keeps a typed pointer to the manager it hands to the fixture, so that tests can reach the
    // screen map.
    CUIManager* NewUIManager() override
    {
        m_pScreens = new CScreensUIManager();
        return m_pScreens;
    }

    // The base set-up runs first because the message box and the loading panel come from its
    // screen manager.
    void SetUp() override
    {
        PromptFixture::SetUp();
        ScreenCalls().clear();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        CPlayer::m_pInstance = new CPlayer();
        m_pBox = m_pUI->CreateYesNoMsgBox();
        m_pUI->CreateLoadingUI();
        ASSERT_NE(nullptr, m_pBox);
        ASSERT_TRUE(m_server.Start());
        CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
        // The port is read after Start, once the server is running.
        pNet->SetServerAddress(Server::GetAddress(), m_server.GetPort());
        // Short waits and a short poll interval keep the tests quick.
        pNet->SetConnectWaits(300, 100);
        pNet->SetPollInterval(1);
        pNet->Init();
    }

    // Takes things down from the outside in: the test's screens while their manager still exists,
    // the network client before the server it talks to, and the fixture last.
    void TearDown() override
    {
        for (auto& entry : m_pScreens->m_mapScreens)
            entry.second->release();
        m_pScreens->m_mapScreens.clear();
        CGameNetMgr::DestroyInstance();
        m_server.Stop();
        CPlayer::DestroyInstance();
        PromptFixture::TearDown();
    }

    // The request ids the server read, the game and world link messages left out.
    std::vector<unsigned> Requests(size_t nFrames)
    {
        // The frame count includes the link messages that are filtered out below, so a single
        // request is awaited as 2 frames. When the wait runs out, the ids read so far are
        // returned, and the caller's comparison fails rather than hangs.
        m_server.WaitForFrames(nFrames, 3000);
        std::vector<unsigned> vecIds;
        for (const Server::SFrame& frame : m_server.GetFrames())
            if (frame.nMsgId != 38 && frame.nMsgId != 5002)
                vecIds.push_back(frame.nMsgId);
        return vecIds;
    }

    CMsgYesNoHelper* Helper() { return CGameLogicMgr::m_pInstance->GetMsgYesNoHelper(); }
    CDynamicData* Numbers() { return CPlayer::m_pInstance->GetDynamicData(); }

    // Confirms the shown prompt; true when that queued a request (every request here shows
    // the wait panel, which no reply hides).
    bool ConfirmSends()
    {
        // A wait panel left over from an earlier request would look like a new one, so it is
        // hidden before the confirmation.
        m_pUI->HidePanelDirect(EUIType_LoadingUI);
        m_pBox->ProcConfirm();
        return m_pUI->IsVisible(EUIType_LoadingUI);
    }

    // The text of the newest tip after a frame, "" when none stands.
    std::string NewestTip()
    {
        // A tip asked for by an action is looked for only after one frame has run.
        frames(1);
        CPromptHelper* pTips = CGameLogicMgr::m_pInstance->GetPromptHelper();
        if (pTips->GetTips().empty())
            return "";
        CPromptBox* pTip = pTips->GetTipBox(pTips->GetTips().back());
        return pTip != nullptr ? RichString(pTip->GetRichText()) : "";
    }

    void ReadConfig(const std::vector<std::vector<std::string>>& vecRows)
    {
        // The header row is added here, so callers pass only the data rows.
        std::vector<std::vector<std::string>> vecTab{{"ID", "Text"}};
        vecTab.insert(vecTab.end(), vecRows.begin(), vecRows.end());
        // The file has to be written before ReadTable, which loads it by the same path.
        m_res.writeFile("Data/Config.tab", testsupport::TabText(vecTab));
        CTableDataMgr::m_pInstance->ReadTable(TABLE_CONFIG, new CTableConfig(), "Data/Config.tab");
    }

    CScreensUIManager* m_pScreens = nullptr;
    CMsgBoxYesNo* m_pBox = nullptr;
    Server m_server;
};

// Runs the three card prompts through one table. The expected box state is the same with too
// little gold and with enough, so whether a request went out is seen only at the server.
TEST_F(PromptActionTest, CardConfirmationsSendTheirRequestOnlyWithEnoughGold)
{
    struct SCase
    {
        const char* szName;
        // A function rather than a ready prompt, since every run of the inner loop needs a new
        // one. The casts give the lambdas one common return type, so that they fit this pointer.
        CCardCostConfirm* (*create)();
        unsigned nRequest;
        bool bCloses;
    };
    const SCase cases[] = {
        {"blend", [] { return static_cast<CCardCostConfirm*>(CBlendChipConfirm::Create("")); }, 99, false},
        {"star", [] { return static_cast<CCardCostConfirm*>(CCardStarAddConfirm::Create("")); }, 100, true},
        {"advance", [] { return static_cast<CCardCostConfirm*>(CCardAdvance::Create("")); }, 101, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        m_server.ClearFrames();
        // The cost is 500: 499 is one short and 500 is just enough.
        for (long long nHeld : {499LL, 500LL})
        {
            CCardCostConfirm* pPrompt = c.create();
            // Four different bytes make the byte order visible in the request's body.
            pPrompt->SetCardId(0x01020304);
            pPrompt->SetCost(500);
            pPrompt->SetHeld(nHeld);
            EXPECT_TRUE(pPrompt->IsLeftConfirVisible() && pPrompt->IsRightCancleVisible());
            CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->PromptInfo(pPrompt);
            m_pBox->ProcConfirm();
            // The summon stays open with the same prompt, short or not; the others close.
            EXPECT_EQ(!c.bCloses, m_pUI->IsVisible(EUIType_MsgBoxYesNo));
            if (!c.bCloses)
            {
                EXPECT_EQ(pPrompt, m_pBox->GetPrompt());
            }
        }
        // Too little gold sends nothing.
        ASSERT_EQ(std::vector<unsigned>{c.nRequest}, Requests(2));
        // The id goes out lowest byte first, so 0x01020304 arrives as 4, 3, 2, 1.
        EXPECT_EQ((Server::Bytes{4, 3, 2, 1}), m_server.GetFrames().back().body);
        EXPECT_TRUE(m_pUI->IsVisible(EUIType_LoadingUI));
        // The summon prompt is still open at this point and would carry over into the next case.
        m_pUI->HidePanelDirect(EUIType_MsgBoxYesNo);
    }
}

TEST_F(PromptActionTest, FriendConfirmationsSendTheirRequest)
{
    CFriendHelper* pFriends = CGameLogicMgr::m_pInstance->GetFriendHelper();
    // Eight different bytes, so the body shows the full 64-bit id, lowest byte first.
    pFriends->SetFriendInfoDBId(0x0102030405060708ULL);
    struct SCase
    {
        CYesNoPrompt* pPrompt;
        unsigned nRequest;
        Server::Bytes body;
    };
    // These prompts are made once, before the loop, and each is confirmed a single time. The
    // second one names no friend: its body is a single 0.
    const SCase cases[] = {{CDeleteFriend::Create(""), 119, {8, 7, 6, 5, 4, 3, 2, 1}},
                           {CFubenBaseNeedSwordConfirm::Create(""), 127, {0}}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nRequest);
        m_server.ClearFrames();
        EXPECT_TRUE(c.pPrompt->IsLeftConfirVisible() && c.pPrompt->IsRightCancleVisible());
        CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->PromptInfo(c.pPrompt);
        m_pBox->ProcConfirm();
        EXPECT_FALSE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));
        ASSERT_EQ(std::vector<unsigned>{c.nRequest}, Requests(2));
        EXPECT_EQ(c.body, m_server.GetFrames().back().body);
    }
    // The helper still holds the id of the friend whose deletion was asked for.
    EXPECT_EQ(0x0102030405060708ULL, pFriends->GetDeleteFriendApplyDBId());
}

TEST_F(PromptActionTest, StageResetChargesTheNextResetPriceOrOffersTheRecharge)
{
    m_res.writeFile("Data/goldconsume.tab", testsupport::TabText({{"id", "scenereset_gold", "buymoney_gold"},
                                                                  {"1", "10", "0|0"},
                                                                  {"2", "20", "0|0"}}));
    CTableDataMgr::m_pInstance->ReadTable(TABLE_GOLD_CONSUME, new CTableGoldConsume(),
                                          "Data/goldconsume.tab");
    CDynamicData* pData = CPlayer::m_pInstance->GetDynamicData();
    // One reset has been bought already, so the next is number 2 and its price comes from the
    // second row.
    pData->SetSlot(CDynamicData::SLOT_FUBEN_RESET_BUY, 1);
    pData->SetSlot(CDynamicData::SLOT_CUR_FUBEN, 0x0A0B0C0D);

    // The second reset costs 20: 19 rune puts up the recharge in its place.
    pData->SetSlot(CDynamicData::SLOT_RUNE, 19);
    CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->PromptInfo(CResetFubenTimesPrompt::Create(""));
    m_pBox->ProcConfirm();
    // The box is still open but holds another prompt. The action replaced its own prompt during
    // the confirmation, so the closing step that follows must not take the new one down.
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));
    EXPECT_NE(nullptr, dynamic_cast<CRechargePrompt*>(m_pBox->GetPrompt()));
    EXPECT_EQ(94, m_pBox->GetPrompt()->GetType());

    // Exactly the price is enough. This time the reset prompt itself stays in the box after
    // sending.
    pData->SetSlot(CDynamicData::SLOT_RUNE, 20);
    CResetFubenTimesPrompt* pPrompt = CResetFubenTimesPrompt::Create("");
    CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->PromptInfo(pPrompt);
    m_pBox->ProcConfirm();
    EXPECT_EQ(pPrompt, m_pBox->GetPrompt());
    ASSERT_EQ(std::vector<unsigned>{166}, Requests(2));
    // The body is the current stage's id, lowest byte first.
    EXPECT_EQ((Server::Bytes{0x0D, 0x0C, 0x0B, 0x0A}), m_server.GetFrames().back().body);
}

TEST_F(PromptActionTest, SignInMakeUpSendsItsRequestOrGivesWayToTheRecharge)
{
    // 30 is the price of a make-up; the cases below stand on both sides of it with 29 and 30 rune.
    ReadConfig({{"60", "30"}});
    // The 15th of the month: days up to 15 can be signed.
    CTimeMgr* pClock = CGameLogicMgr::m_pInstance->GetTimeMgr();
    pClock->SetTimeOffset(1715774400ULL); // 2024-05-15 12:00 UTC
    // The new offset shows in GetDay only after the clock has been updated.
    pClock->UpdateTime();
    // The cases count days up to the 15th, so the test stops if the clock shows another day. Noon
    // UTC leaves room for local zones up to almost twelve hours away.
    ASSERT_EQ(15, pClock->GetDay());
    CSignInMgr* pSignIn = CPlayer::m_pInstance->GetSignInMgr();

    struct SCase
    {
        const char* szName;
        int nSigned;
        int nLastDay;
        int nRune;
        bool bSends;
        const char* szAfter; // the box's content afterwards, "" when it closed
        const char* szTip;
    };
    // What decides is the number of signed days together with the last day signed. With 14 signed
    // and the last on the 14th, only today is open. With 14 signed and the last on the 15th, today
    // is used up, so one earlier day must have been missed and can be bought.
    const SCase cases[] = {
        // Not signed today: the 15th is left to the normal sign-in.
        {"nothing to make up", 14, 14, 100, false, "", "No day to make up"},
        {"rune short", 3, 3, 29, false, "Not enough rune", ""},
        {"enough rune", 3, 3, 30, true, "", ""},
        {"signed today, one day missed", 14, 15, 30, true, "", ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        // Clears what the previous case left in the sign-in record before the new numbers go in.
        pSignIn->Reset();
        pSignIn->SetSignInDays(c.nSigned);
        pSignIn->SetLastSignInDay(c.nLastDay);
        Numbers()->SetSlot(CDynamicData::SLOT_RUNE, c.nRune);
        CSignInPatchConfirm* pPrompt = CSignInPatchConfirm::Create("");
        pPrompt->PromptParam(55, {30});
        Helper()->PromptInfo(pPrompt);

        // Whether a request was queued is read from the wait panel right away; the server's frames
        // are compared once, after the loop.
        EXPECT_EQ(c.bSends, ConfirmSends());
        const bool bOpen = *c.szAfter != '\0';
        EXPECT_EQ(bOpen, m_pUI->IsVisible(EUIType_MsgBoxYesNo));
        if (bOpen)
        {
            // The recharge prompt put up by the action stays; the make-up prompt went.
            EXPECT_NE(nullptr, dynamic_cast<CRechargePrompt*>(m_pBox->GetPrompt()));
            EXPECT_EQ(c.szAfter, RichString(m_pBox->GetRichText()));
        }
        else
        {
            EXPECT_EQ(nullptr, m_pBox->GetPrompt());
        }
        EXPECT_EQ(c.szTip, NewestTip());
        // Lets the tip run out. Otherwise the next case, which may expect no tip, would still find
        // this one.
        Run(2.0f);
    }
    // Two of the four cases send, and each request is awaited together with a link message, hence
    // 4 frames.
    ASSERT_EQ((std::vector<unsigned>{171, 171}), Requests(4));
    EXPECT_EQ(Server::Bytes{0}, m_server.GetFrames().back().body);
}

TEST_F(PromptActionTest, ShopRefreshAsksForPaidGoodsOnlyWhenTheMoneyCovers)
{
    testsupport::CKeyRecorder recorder;
    // Registered ahead of the cases so that posts made during a confirmation are caught.
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RegisterMsg("Shop_SetCalcFlushTime", &recorder,
                                                               &testsupport::CKeyRecorder::OnPost);
    struct SCase
    {
        const char* szName;
        ECurrencyType eCurrency;
        int nHeld;
        bool bSends;
        const char* szAfter; // "same", "recharge" or "closed"
        const char* szTip;
    };
    // The cost is 20. Too few coupons closes the box with a tip, since the recharge is offered
    // only for rune; too little rune swaps the recharge prompt in; enough rune sends and leaves
    // the prompt where it is.
    const SCase cases[] = {
        {"coupons short", CURRENCY_COUPON, 19, false, "closed", "Too few coupons"},
        {"rune short", CURRENCY_RUNE, 19, false, "recharge", ""},
        {"rune enough", CURRENCY_RUNE, 20, true, "same", ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        // The recorder lives through all cases, so earlier posts are dropped before a new one is
        // counted.
        recorder.m_vParams.clear();
        // Both balances get the same amount, so the different outcomes at 19 come from the
        // prompt's currency alone.
        Numbers()->SetSlot(CDynamicData::SLOT_COUPON, c.nHeld);
        Numbers()->SetSlot(CDynamicData::SLOT_RUNE, c.nHeld);
        CReflushShopPrompt* pPrompt = CReflushShopPrompt::Create("");
        pPrompt->SetShopType(static_cast<EShopType>(4));
        pPrompt->SetCost(20);
        pPrompt->SetCurrency(c.eCurrency);
        pPrompt->PromptParam(230, {20});
        Helper()->PromptInfo(pPrompt);

        EXPECT_EQ(c.bSends, ConfirmSends());
        const std::string strAfter = c.szAfter;
        EXPECT_EQ(strAfter != "closed", m_pUI->IsVisible(EUIType_MsgBoxYesNo));
        if (strAfter == "same")
        {
            // The goods reply closes the box.
            EXPECT_EQ(pPrompt, m_pBox->GetPrompt());
        }
        if (strAfter == "recharge")
        {
            EXPECT_NE(nullptr, dynamic_cast<CRechargePrompt*>(m_pBox->GetPrompt()));
        }
        // The shop screen stops its own refresh check only for the paid refresh.
        ASSERT_EQ(c.bSends ? 1u : 0u, recorder.m_vParams.size());
        if (c.bSends)
        {
            EXPECT_FALSE(recorder.m_vParams[0].GetBool());
        }
        EXPECT_EQ(c.szTip, NewestTip());
        Run(2.0f);
    }
    // The recorder is a local object, so it has to be unregistered before it goes out of scope.
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RemoveRegister(&recorder);
    ASSERT_EQ(std::vector<unsigned>{142}, Requests(2));
    // Shop type 4 as four bytes, lowest first, followed by a 1.
    EXPECT_EQ((Server::Bytes{4, 0, 0, 0, 1}), m_server.GetFrames().back().body);
}

// Every balance is set to 10, so a price of 10 is covered and 11 is not. The balances live in
// different places: gold, rune and coupons in the dynamic data, the others with the plaza, arena
// and crusade objects.
TEST_F(PromptActionTest, MoneyCheckComparesEachCurrencysBalance)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    Numbers()->SetGold(10);
    Numbers()->SetSlot(CDynamicData::SLOT_RUNE, 10);
    Numbers()->SetSlot(CDynamicData::SLOT_COUPON, 10);
    pPlayer->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(EQuestionplazaUI_Me)->SetGoodAllCount(10);
    pPlayer->m_PVPCom.SetPvpCoin(10);
    pPlayer->GetTrialCom()->SetCrusadeCoin(10);
    CShopHelper* pShop = CGameLogicMgr::m_pInstance->GetShopHelper();
    for (ECurrencyType eCurrency : {CURRENCY_GOLD, CURRENCY_RUNE, CURRENCY_COUPON, CURRENCY_PLAZA_COIN,
                                    CURRENCY_PVP_COIN, CURRENCY_CRUSADE_COIN})
    {
        SCOPED_TRACE(eCurrency);
        EXPECT_TRUE(pShop->CheckMoney(eCurrency, 10));
        EXPECT_FALSE(pShop->CheckMoney(eCurrency, 11));
    }
    // Items are the purchase's own check.
    EXPECT_FALSE(pShop->CheckMoney(CURRENCY_ITEM, 0));
}

TEST_F(PromptActionTest, QuestionDeletionSendsOnlyAQuestionOfThePlayersOwn)
{
    CQuestionDataMgr* pMine =
        CPlayer::m_pInstance->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(EQuestionplazaUI_Me);
    ASSERT_NE(nullptr, pMine->AddQuestionData(0x01020304, "me", "Why?", "a", "b", "c", "d", 2, 0, 0, 0, 0));
    // Only in another tab's pool: not the player's own.
    CPlayer::m_pInstance->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(EQuestionplazaUI_All)
        ->AddQuestionData(78, "other", "How?", "a", "b", "c", "d", 1, 0, 0, 0, 0);
    // The foreign question goes first and must send nothing; the player's own follows. The box
    // closes in both cases, so only the wait panel and the server tell them apart.
    for (int nId : {78, 0x01020304})
    {
        SCOPED_TRACE(nId);
        Helper()->PromptInfo(CQuestion_DeleteQuestionPrompt::Create("", nId));
        EXPECT_EQ(nId != 78, ConfirmSends());
        EXPECT_FALSE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));
    }
    // On the world server, after its link message.
    ASSERT_EQ(std::vector<unsigned>{5015}, Requests(2));
    EXPECT_EQ(5002u, m_server.GetFrames().front().nMsgId);
    EXPECT_EQ((Server::Bytes{4, 3, 2, 1}), m_server.GetFrames().back().body);
}

// The prompt finds the answer screen through the screen manager, runs the tool chosen there and
// charges for it only when the tool reports success.
TEST_F(PromptActionTest, AnswerToolAppliesTheChosenToolAndTakesItsPrice)
{
    // Effect 901 belongs to record 20 and 902 to record 21; the recorded calls show that removing
    // two wrong answers uses the first and showing the right one uses the second.
    m_res.writeFile("Data/answertalent.tab",
                    testsupport::TabText({{"Id", "effect"}, {"20", "901"}, {"21", "902"}}));
    CTableDataMgr::m_pInstance->ReadTable(TABLE_ANSWER_TALENT, new CTableAnswerTalent(),
                                          "Data/answertalent.tab");
    CRecordingAnswerUI* pAnswer = new CRecordingAnswerUI();
    m_pScreens->m_mapScreens[EUIType_AnswerUI] = pAnswer;

    struct SCase
    {
        EATConsItemType eKind;
        const char* szCall;
        int nCost;
    };
    const SCase cases[] = {{EATConsItemType_ShowRight, "show right 902", 10},
                           {EATConsItemType_RemoveTwoWrong, "remove two 901", 5},
                           {EATConsItemType_None, nullptr, 0}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nCost);
        ScreenCalls().clear();
        // A price moves from one slot to the other: the 10 for showing the answer turns 30 and 2
        // into 20 and 12.
        Numbers()->SetSlot(CDynamicData::SLOT_RUNE, 30);
        Numbers()->SetSlot(CDynamicData::SLOT_TOOL_RUNE, 2);
        pAnswer->SetATItemType(c.eKind);
        // The tool picker is shown first, so that its hiding by the action can be seen.
        pAnswer->GetAnswerTalentItemUI()->SetVisible(true);
        Helper()->PromptInfo(CUseATItemPrompt::Create(""));
        // No request: the fight's result reports the rune spent.
        EXPECT_FALSE(ConfirmSends());
        EXPECT_FALSE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));
        EXPECT_FALSE(pAnswer->GetAnswerTalentItemUI()->IsVisible());
        // A null name stands for no call at all, so choosing no tool must leave the list empty.
        EXPECT_EQ(c.szCall != nullptr ? std::vector<std::string>{c.szCall} : std::vector<std::string>{},
                  ScreenCalls());
        EXPECT_EQ(30 - c.nCost, Numbers()->GetRune());
        EXPECT_EQ(2 + c.nCost, Numbers()->GetSlot(CDynamicData::SLOT_TOOL_RUNE));
    }

    // A tool that finds nothing to mark costs nothing.
    pAnswer->m_bApplies = false;
    Numbers()->SetSlot(CDynamicData::SLOT_RUNE, 30);
    // The loop ended with no tool chosen, so one is picked again; otherwise the unchanged 30 would
    // prove nothing about a failed tool.
    pAnswer->SetATItemType(EATConsItemType_ShowRight);
    Helper()->PromptInfo(CUseATItemPrompt::Create(""));
    m_pBox->ProcConfirm();
    EXPECT_EQ(30, Numbers()->GetRune());
    // Set back so that the last check rests on the missing screen alone.
    pAnswer->m_bApplies = true;

    // The fight left: nothing is spent.
    m_pScreens->m_mapScreens.erase(EUIType_AnswerUI);
    // The entry has left the map, so TearDown will not release this screen and the test does it
    // here, once.
    pAnswer->release();
    Helper()->PromptInfo(CUseATItemPrompt::Create(""));
    m_pBox->ProcConfirm();
    EXPECT_EQ(30, Numbers()->GetRune());
}

TEST_F(PromptActionTest, SubmissionConfirmationClearsTheFormForTheNextQuestion)
{
    // TearDown releases this screen through the map.
    m_pScreens->m_mapScreens[EUIType_InputQuestionUI] = new CRecordingInputQuestionUI();
    CInputQuestionSendOKPrompt* pPrompt = CInputQuestionSendOKPrompt::Create("");
    pPrompt->PromptParam(109);
    Helper()->PromptInfo(pPrompt);
    m_pBox->ProcConfirm();
    // The order counts: the form is emptied first and the question field takes the focus
    // afterwards.
    EXPECT_EQ((std::vector<std::string>{"clear", "focus question"}), ScreenCalls());
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));
}

} // namespace
