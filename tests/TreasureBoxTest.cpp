/*
 * Drives the card draw from the tap on a button to the icons on the result screen. The fixture
 * fills the tables and gives the player 1000 gold, 300 rune and one card. Tests then either tap
 * buttons and read the request ids that reached the loopback server, or hand a reply body straight
 * to its registered handler. A good draw reply changes the player's numbers and bag and posts
 * TreasureBoxShow messages, which the key logs record in posting order. Icons are dealt in
 * scheduler time, so tests call Run between a reply and the dealt state they expect. The last test
 * joins both halves.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Button.h"
#include "engine/EventDispatcher.h"
#include "engine/Layout.h"
#include "engine/Text.h"

#include "devserver/BodyBuilder.h"
#include "support/LoopbackConnect.h"
#include "devserver/LoopbackGameServer.h"
#include "support/PromptFixture.h"
#include "support/TableRecords.h"

#include "Net/NetLogic.h"
#include "Support/MsgHandleDataMgr.h"
#include "UI/cards/CardUI.h"
#include "UI/cards/CardWholeBodyUI.h"
#include "UI/cards/TreasureBoxShowUI.h"
#include "UI/cards/TreasureBoxUI.h"
#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/PromptHelper.h"
#include "cards/TreasureBoxHandle.h"
#include "cards/TreasureBoxSend.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/CardContainer.h"
#include "player/DynamicData.h"
#include "player/PropsContainer.h"
#include "tables/BoxRandom.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/ItemParam.h"
#include "tables/Prompt.h"
#include "tables/TextConfig.h"
#include "tables/UIConfig.h"

// The card draws on the repository's layouts: the draw screen's checks and requests through
// the loopback server, the draw replies applied to the player and pushed to the result screen,
// and the result screen dealing its icons in scheduler time.

namespace
{
using Bytes = std::vector<unsigned char>;
using Server = CLoopbackGameServer;
using testsupport::AddTableRecord;
using testsupport::Body;

const int OWNED_CARD = 1001; // hero type 1, owned from the start
const int NEW_CARD = 1002;   // hero type 2
const int SPLIT_ITEM = 501;  // what a second copy of a card turns into
const int SPLIT_COUNT = 5;
const int ITEM = 601;
const int EQUIP = 701; // in no item record: drawn as equipment

// Records what is posted under one message key. Several logs write to the same m_pLog, so the
// order between keys can be checked, while m_vParams keeps this key's own parameters. The shared
// vector is not owned and has to outlive the log.
class CKeyLog : public engine::Ref
{
public:
    CKeyLog(const std::string& strKey, std::vector<std::string>* pLog)
        : m_strKey(strKey)
        , m_pLog(pLog)
    {
    }
    void OnPost(CMsgParam& param)
    {
        // The line is the key, a colon and the parameter's integer, for example
        // "TreasureBoxShow_PushItem:601".
        m_pLog->push_back(m_strKey + ":" + std::to_string(param.GetInt()));
        // The whole parameter is kept because the text holds only its integer; tests read the
        // float, bool, string and object later.
        m_vParams.push_back(param);
    }
    std::string m_strKey;
    std::vector<std::string>* m_pLog;
    std::vector<CMsgParam> m_vParams;
};

// Builds one drawn entry in the order the replies carry it: kind, owned flag, id, count. In these
// tests kind 0 is an item or equipment, kind 1 is a card, and kind 2 is one the handler passes
// over.
Bytes Entry(unsigned char byKind, unsigned char byOwned, unsigned int uId, unsigned int uCount)
{
    // The casts keep the bits, so a count of 0xFFFFFFF0 goes out as the same four bytes although
    // it is -16 as an int.
    return Body().Byte(byKind).Byte(byOwned).I(static_cast<int>(uId)).I(static_cast<int>(uCount));
}

// Builds the body of a ten draw reply: the entry count, then the entries back to back. The count
// is taken from the vector, so a body whose count disagrees with its entries has to be put
// together by hand.
Bytes Entries(const std::vector<Bytes>& vecEntries)
{
    Body body;
    body.I(static_cast<int>(vecEntries.size()));
    for (const Bytes& entry : vecEntries)
        body.Add(entry);
    return body;
}

// Fixture that owns the loopback server, the reply handler and the key logs. A new one is made for
// each test, so numbers set in one test do not reach the next.
class TreasureBoxTest : public PromptFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the lines below use m_pUI, the table manager and
        // CGameLogicMgr, none of which is created here.
        PromptFixture::SetUp();
        // Panels are found by their type number, so both screens and the card templates need a row
        // here before anything is shown.
        for (const auto& row : std::vector<std::pair<int, const char*>>{{0, "CardUI"},
                                                                        {1, "CardWholeBodyUI"},
                                                                        {30, "TreasureBoxUI"},
                                                                        {37, "TreasureBoxShowUI"},
                                                                        {78, "CardShowUI"}})
        {
            CUIConfig* pRow = new CUIConfig();
            pRow->SetId(row.first);
            pRow->SetName(row.second);
            pRow->SetOrder(4);
            CTableDataMgr::m_pInstance->GetTable(TABLE_UI_CONFIG)->PushInfo(pRow);
        }
        m_pUI->CreateYesNoMsgBox();
        // These are the values the expectations are worked out from: one gold draw costs 100 (row
        // 43) and ten cost 900 (row 48), one rune draw costs 30 (row 44) and ten cost 270 (row
        // 45). Row 46 gives the 48 hours between free draws, and row 70 a card bag limit of 5.
        for (const auto& value : std::vector<std::pair<int, const char*>>{{43, "100"},
                                                                          {44, "30"},
                                                                          {45, "270"},
                                                                          {46, "48"},
                                                                          {48, "900"},
                                                                          {67, "0.3"},
                                                                          {68, "0.2"},
                                                                          {70, "5"}})
            AddTableRecord<CConfigInfo>(TABLE_CONFIG, value.first)->SetInfo(value.second);
        // The formats are short so that a test can compare the whole label: row 24 with a price of
        // 30 gives "30 rune", and row 25 takes hours, minutes and seconds.
        for (const auto& text : std::vector<std::pair<int, const char*>>{{24, "%d rune"},
                                                                         {25, "%d:%d:%d"},
                                                                         {26, "%d rune x10"},
                                                                         {30, "gold for %d"},
                                                                         {31, "rune for %d"},
                                                                         {42, "Bag full"},
                                                                         {57, "Bag full, make room"}})
            AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, text.first)->SetText(text.second);
        CPrompt* pGoldShort = AddTableRecord<CPrompt>(TABLE_PROMPT, EPrompt_GoldShort);
        pGoldShort->SetInfo("Not enough gold");
        pGoldShort->SetType(1);
        pGoldShort->SetPromptTime(2);

        CCardParam* pOwned = AddTableRecord<CCardParam>(TABLE_CARD, OWNED_CARD);
        pOwned->SetHeroType(1);
        // A second copy of this card turns into 5 of item 501, the number its icon has to show.
        pOwned->SetCardSplitParam(SPLIT_ITEM, SPLIT_COUNT);
        AddTableRecord<CCardParam>(TABLE_CARD, NEW_CARD)->SetHeroType(2);
        AddTableRecord<CItemParam>(TABLE_ITEM, SPLIT_ITEM);
        AddTableRecord<CItemParam>(TABLE_ITEM, ITEM);

        // The managers are created before the handlers are registered, since the handler table
        // belongs to CGameNetMgr, and before any card or number is given to the player.
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        CPlayer::m_pInstance = new CPlayer();
        m_handle.SetHandleTable(CGameNetMgr::m_pInstance->GetMsgHandleDataMgr());
        m_handle.RegistAllSysTemHandle();
        Player().GetCardContainer()->AddCard(OWNED_CARD, 1, 1, true, EAddCardSource_Default);
        Numbers().SetGold(1000);
        Numbers().SetSlot(CDynamicData::SLOT_RUNE, 300);
        // The order matters: tests reach a log by its index here, so m_vecKeys[1] is PushCard, [2]
        // is PushItem and [4] is Card_Show. Add new keys at the end.
        for (const char* szKey : {"TreasureBoxShow_ClearUI", "TreasureBoxShow_PushCard",
                                  "TreasureBoxShow_PushItem", "TreasureBoxShow_StartEffect", "Card_Show"})
        {
            m_vecKeys.emplace_back(new CKeyLog(szKey, &m_log));
            CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RegisterMsg(szKey, m_vecKeys.back().get(),
                                                                       &CKeyLog::OnPost);
        }
    }

    void TearDown() override
    {
        // The server stops before the managers go away, so no connection is still being served
        // while they are destroyed.
        m_server.Stop();
        // The message centre was given raw pointers to the logs. They are taken out while the
        // message centre still exists, because the logs themselves are freed only with the
        // fixture.
        for (auto& pKey : m_vecKeys)
            CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->RemoveRegister(pKey.get());
        CPlayer::DestroyInstance();
        CGameNetMgr::DestroyInstance();
        PromptFixture::TearDown();
        // The icon templates are released through static calls, so they do not belong to a fixture
        // and have to be dropped after each test.
        CCardUI::ReleaseTemplate();
        CCardWholeBodyUI::ReleaseTemplate();
    }

    CPlayer& Player() { return *CPlayer::m_pInstance; }
    CDynamicData& Numbers() { return *Player().GetDynamicData(); }
    static unsigned int Now() { return CGameLogicMgr::m_pInstance->GetTimeMgr()->GetTimestamp(); }

    // Hands a body to the handler registered for this message id, without a connection, and
    // returns the handler's own result. An id with no handler also gives false.
    static bool Reply(unsigned short uId, const Bytes& body)
    {
        HandleFun pFun = CGameNetMgr::m_pInstance->GetMsgHandleDataMgr()->GetSystemHandle(uId);
        if (pFun == nullptr)
            return false;
        // The handler takes a pointer to writable bytes, so it works on a copy and the caller's
        // body stays as it was. An empty body is passed as a null pointer with size 0.
        Bytes copy = body;
        return pFun(uId, 0, 0, 0, copy.empty() ? nullptr : copy.data(),
                    static_cast<unsigned short>(copy.size()));
    }

    CTreasureBoxUI* DrawScreen() { return m_pUI->FindUI<CTreasureBoxUI>(EUIType_TreasureBoxUI); }
    CTreasureBoxShowUI* ResultScreen()
    {
        return m_pUI->FindUI<CTreasureBoxShowUI>(EUIType_TreasureBoxShowUI);
    }

    // Accepts a null parent and passes the null on, so nested look-ups end in nullptr when a panel
    // is missing instead of crashing. The screen itself is not covered: callers have to know that
    // it exists before they use RuneCtrl, FriendCtrl or ResultCtrl.
    static engine::Widget* Find(engine::Widget* pParent, int nTag)
    {
        return pParent != nullptr ? pParent->getWidgetChildByTag(nTag) : nullptr;
    }
    engine::Widget* RuneCtrl(int nTag) { return Find(Find(DrawScreen()->GetRootWidget(), 98), nTag); }
    engine::Widget* FriendCtrl(int nTag) { return Find(Find(DrawScreen()->GetRootWidget(), 97), nTag); }
    engine::Widget* ResultCtrl(int nTag) { return Find(ResultScreen()->GetRootWidget(), nTag); }
    static std::string TextOf(engine::Widget* pWidget)
    {
        engine::Text* pText = dynamic_cast<engine::Text*>(pWidget);
        return pText != nullptr ? pText->getString() : "<none>";
    }

    // Presses and releases at the widget's own position through the event dispatcher, so the tap
    // takes the route of a real touch and does not call the button's callback directly.
    static void Tap(engine::Widget* pButton)
    {
        // A fatal assertion leaves only this function; the test that called Tap goes on.
        ASSERT_NE(nullptr, pButton);
        engine::EventDispatcher* pEvents = engine::Director::getInstance()->getEventDispatcher();
        pEvents->injectTouchBegan(1, pButton->getWorldPosition());
        pEvents->injectTouchEnded(1, pButton->getWorldPosition());
    }

    // The request ids the server got after the link messages, once it holds nFrames frames.
    std::vector<unsigned> Requests(size_t nFrames)
    {
        // The wait counts raw frames, link messages included. One request therefore needs nFrames
        // = 2: the 38 and the request itself. With 0 nothing is waited for and the frames held so
        // far are returned.
        if (nFrames > 0)
            m_server.WaitForFrames(nFrames, 3000);
        std::vector<unsigned> vecIds;
        for (const Server::SFrame& frame : m_server.GetFrames())
            if (frame.nMsgId != 38)
                vecIds.push_back(frame.nMsgId);
        return vecIds;
    }

    int BoxType() { return CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->GetType(); }
    void CloseBox() { CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->CloseMsgYesNoUI(); }
    size_t TipCount() { return CGameLogicMgr::m_pInstance->GetPromptHelper()->GetTips().size(); }

    // Shared by the logs in m_vecKeys. It is declared before them and so is destroyed after them.
    std::vector<std::string> m_log;
    std::vector<std::unique_ptr<CKeyLog>> m_vecKeys;
    CTreasureBoxHandle m_handle;
    Server m_server;
};
} // namespace

TEST_F(TreasureBoxTest, EachRequestIsOneZeroByteAfterTheLinkCheck)
{
    ASSERT_TRUE(testsupport::ConnectLoopback(CGameNetMgr::m_pInstance->GetNetLogic(), m_server));
    const std::vector<std::pair<bool (*)(), unsigned>> cases = {
        {&CTreasureBoxSend::RequestCardByFriend, 148},     {&CTreasureBoxSend::RequestCardByFriendTen, 153},
        {&CTreasureBoxSend::RequestCardByRuneSingle, 149}, {&CTreasureBoxSend::RequestCardByRuneTen, 150},
        {&CTreasureBoxSend::RequestTreasureInfo, 151},     {&CTreasureBoxSend::RequestFlushFriendPoint, 152}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.second);
        // Clearing first makes the frame count below belong to this request alone.
        m_server.ClearFrames();
        ASSERT_TRUE(c.first());
        ASSERT_TRUE(m_server.WaitForFrames(2, 3000));
        const std::vector<Server::SFrame> frames = m_server.GetFrames();
        ASSERT_EQ(2u, frames.size());
        EXPECT_EQ(38u, frames[0].nMsgId);
        EXPECT_EQ(c.second, frames[1].nMsgId);
        // The braces make a vector with one element of value 0, not an empty one.
        EXPECT_EQ(Bytes{0}, frames[1].body);
    }
}

TEST_F(TreasureBoxTest, TheDrawButtonsCheckTheBagAndThePriceBeforeTheyAsk)
{
    ASSERT_TRUE(testsupport::ConnectLoopback(CGameNetMgr::m_pInstance->GetNetLogic(), m_server));
    m_pUI->ShowPanelDirect(EUIType_TreasureBoxUI);
    ASSERT_NE(nullptr, DrawScreen());
    // Showing the screen already asks for the draw information. That request is waited for here so
    // that it cannot turn up among the frames of the first case.
    EXPECT_EQ(std::vector<unsigned>{151}, Requests(2));
    // The order is relied on twice: the values index TAGS, and those up to FRIEND_TEN are looked
    // up on the friend panel, the rest on the rune panel.
    enum EButton
    {
        FRIEND_SINGLE,
        FRIEND_TEN,
        RUNE_SINGLE,
        RUNE_TEN
    };
    struct SCase
    {
        const char* szName;
        std::function<void(CDynamicData&)> prepare;
        EButton eButton;
        int nBox;     // the message box's text, 0 for none
        bool bTip;    // the gold-short tip
        unsigned uId; // the request sent, 0 for none
    };
    const long long nNow = Now();
    // The pairs sit on both sides of each price, such as 99 and 100 gold for one draw or 269 and
    // 270 rune for ten. The cases run on one player, so a value stays until a later case sets it
    // again.
    const SCase cases[] = {
        {"gold short of one", [](CDynamicData& d) { d.SetGold(99); }, FRIEND_SINGLE, 0, true, 0},
        {"gold for one", [](CDynamicData& d) { d.SetGold(100); }, FRIEND_SINGLE, 0, false, 148},
        {"gold short of ten", [](CDynamicData& d) { d.SetGold(899); }, FRIEND_TEN, 0, true, 0},
        {"gold for ten", [](CDynamicData& d) { d.SetGold(900); }, FRIEND_TEN, 0, false, 153},
        {"no rune, free draw due",
         [nNow](CDynamicData& d)
         {
             // With no rune at all, only the free draw can let this request through; a free time
             // equal to now already counts as due.
             d.SetSlot(CDynamicData::SLOT_RUNE, 0);
             d.SetSlot(CDynamicData::SLOT_FREE_DRAW_TIME, static_cast<int>(nNow));
         },
         RUNE_SINGLE, 0, false, 149},
        {"no rune, free draw later",
         [nNow](CDynamicData& d)
         {
             // 29 is one rune short of the price and the free draw is 100 seconds away, so neither
             // way is open. The next case keeps this free time, which means that its 30 rune have
             // to pay for the draw.
             d.SetSlot(CDynamicData::SLOT_RUNE, 29);
             d.SetSlot(CDynamicData::SLOT_FREE_DRAW_TIME, static_cast<int>(nNow + 100));
         },
         RUNE_SINGLE, 94, false, 0},
        {"rune for one", [](CDynamicData& d) { d.SetSlot(CDynamicData::SLOT_RUNE, 30); }, RUNE_SINGLE, 0,
         false, 149},
        {"rune short of ten", [](CDynamicData& d) { d.SetSlot(CDynamicData::SLOT_RUNE, 269); }, RUNE_TEN, 94,
         false, 0},
        {"rune for ten", [](CDynamicData& d) { d.SetSlot(CDynamicData::SLOT_RUNE, 270); }, RUNE_TEN, 0, false,
         150},
    };
    const int TAGS[] = {CTreasureBoxUI::TAG_FRIEND_SINGLE, CTreasureBoxUI::TAG_FRIEND_TEN,
                        CTreasureBoxUI::TAG_RUNE_SINGLE, CTreasureBoxUI::TAG_RUNE_TEN};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        m_server.ClearFrames();
        c.prepare(Numbers());
        // Tips are compared with the number before the tap, because those of earlier cases may
        // still be showing.
        const size_t nTips = TipCount();
        engine::Widget* pButton =
            c.eButton <= FRIEND_TEN ? FriendCtrl(TAGS[c.eButton]) : RuneCtrl(TAGS[c.eButton]);
        Tap(pButton);
        EXPECT_EQ(c.nBox, c.nBox != 0 ? BoxType() : 0);
        EXPECT_EQ(c.bTip ? nTips + 1 : nTips, TipCount());
        EXPECT_EQ(c.uId != 0 ? std::vector<unsigned>{c.uId} : std::vector<unsigned>{},
                  Requests(c.uId != 0 ? 2 : 0));
        // The box is closed so that it does not lie over the buttons of the next case.
        if (c.nBox != 0)
            CloseBox();
    }

    // A full card bag stops every button with text 57.
    AddTableRecord<CConfigInfo>(TABLE_CONFIG, 70)->SetInfo("1");
    Numbers().SetGold(100000);
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 10000);
    m_server.ClearFrames();
    for (int i = 0; i < 4; ++i)
    {
        Tap(i <= FRIEND_TEN ? FriendCtrl(TAGS[i]) : RuneCtrl(TAGS[i]));
        EXPECT_EQ(57, BoxType()) << i;
        CloseBox();
    }
    // Frames are run before the look, since Requests(0) does not wait for a late request by
    // itself.
    Run(0.3f);
    EXPECT_TRUE(Requests(0).empty());

    // The info request goes out on the first show only.
    m_pUI->HidePanelDirect(EUIType_TreasureBoxUI);
    m_pUI->ShowPanelDirect(EUIType_TreasureBoxUI);
    Run(0.3f);
    EXPECT_TRUE(Requests(0).empty());
}

TEST_F(TreasureBoxTest, TheFriendPanelTheShowcaseAndTheTimerDrawFromTheirValues)
{
    // 250 points at a price of 100 make 2 whole draws; the remaining 50 are dropped.
    Numbers().SetSlot(CDynamicData::SLOT_FRIEND_POINT, 250);
    // Row 1's card is missing: the showcase skips it and wraps to row 0.
    const unsigned cards[] = {OWNED_CARD, 9999, NEW_CARD};
    for (int i = 0; i < 3; ++i)
        AddTableRecord<CBoxRandom>(TABLE_BOX_RANDOM, i)->SetCardId(cards[i]);
    // 3661 seconds are one hour, one minute and one second, hence "1:1:1" below.
    Numbers().SetSlot(CDynamicData::SLOT_FREE_DRAW_TIME, static_cast<int>(Now() + 3661));
    m_pUI->ShowPanelDirect(EUIType_TreasureBoxUI);
    CTreasureBoxUI* pDraw = DrawScreen();
    ASSERT_NE(nullptr, pDraw);
    EXPECT_EQ("100", TextOf(FriendCtrl(CTreasureBoxUI::TAG_FRIEND_PRICE)));
    EXPECT_EQ("250", TextOf(FriendCtrl(CTreasureBoxUI::TAG_FRIEND_POINTS)));
    EXPECT_EQ("2", TextOf(FriendCtrl(CTreasureBoxUI::TAG_FRIEND_DRAWS)));
    EXPECT_EQ("30 rune", TextOf(RuneCtrl(CTreasureBoxUI::TAG_RUNE_SINGLE_PRICE)));
    EXPECT_EQ("270 rune x10", TextOf(RuneCtrl(CTreasureBoxUI::TAG_RUNE_TEN_PRICE)));
    EXPECT_EQ("1:1:1", TextOf(RuneCtrl(CTreasureBoxUI::TAG_FREE_TIMER)));
    EXPECT_EQ(0, pDraw->GetShowcaseIndex());
    EXPECT_EQ(OWNED_CARD, pDraw->GetShowcaseCardId());

    // One flip: fold, back, fold, the next card, the rest; each step begins where the last ended.
    engine::Layout* pBody = pDraw->GetShowcase()->GetRoot();
    // The flip scales relative to the size the layout gave the body, so the steps are compared
    // with this base and not with 1.
    const float fBase = pDraw->GetBaseScaleX();
    const struct
    {
        int nStep;
        float fScaleX;
        double dAfter; // seconds since the show, give or take a frame each step
    } steps[] = {{2, 0.0f, 0.5}, {3, -fBase, 1.0}, {4, 0.0f, 1.5}, {5, fBase, 2.0}, {1, fBase, 4.5}};
    double dTime = 0.0;
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.nStep);
        // One frame is run at a time, so the scale is read on the first frame of the step. The
        // time limit ends the loop if the flip gets stuck.
        while (pDraw->GetFlipStep() != step.nStep && dTime < 10.0)
        {
            Run(1.0f / 60.0f, 1.0f / 60.0f);
            dTime += 1.0 / 60.0;
        }
        // Being late by up to one frame in each of five steps adds up to about 0.083 s, which fits
        // into the 0.1 allowed.
        EXPECT_NEAR(step.dAfter, dTime, 0.1);
        EXPECT_NEAR(step.fScaleX, pBody->getScaleX(), 0.001f);
        EXPECT_NEAR(pDraw->GetBaseScaleY(), pBody->getScaleY(), 0.001f);
        if (step.nStep == 5)
        {
            // The card changes when step 5 begins, after the second fold. Index 1 has no card
            // record, so the showcase goes from 0 straight to 2.
            EXPECT_EQ(2, pDraw->GetShowcaseIndex());
            EXPECT_EQ(NEW_CARD, pDraw->GetShowcaseCardId());
        }
    }
    // The next flip's fourth step wraps to row 0.
    while (pDraw->GetFlipStep() != 5 && dTime < 20.0)
    {
        Run(1.0f / 60.0f, 1.0f / 60.0f);
        dTime += 1.0 / 60.0;
    }
    EXPECT_EQ(0, pDraw->GetShowcaseIndex());

    // Friend points from the reply and a price of 0.
    EXPECT_TRUE(Reply(30111, Body().I(530)));
    EXPECT_EQ("5", TextOf(FriendCtrl(CTreasureBoxUI::TAG_FRIEND_DRAWS)));
    // A price of 0 cannot be divided by and has to give 0 draws. A changed table row does not
    // reach the label by itself, hence the explicit refresh.
    AddTableRecord<CConfigInfo>(TABLE_CONFIG, 43)->SetInfo("0");
    pDraw->RefFriendUI();
    EXPECT_EQ("0", TextOf(FriendCtrl(CTreasureBoxUI::TAG_FRIEND_DRAWS)));

    // Once due the timer shows 0:0:0 and then stays.
    pDraw->RefFreeTime(0);
    Numbers().SetSlot(CDynamicData::SLOT_FREE_DRAW_TIME, static_cast<int>(Now()) - 5);
    // False means that there is no time left to count down, and the label keeps the text set
    // before.
    EXPECT_FALSE(pDraw->CalFreeTime());
    EXPECT_EQ("0:0:0", TextOf(RuneCtrl(CTreasureBoxUI::TAG_FREE_TIMER)));

    // Hiding stops the flip.
    m_pUI->HidePanelDirect(EUIType_TreasureBoxUI);
    // The panel is hidden but not destroyed, so pDraw can still be used here.
    EXPECT_TRUE(pDraw->GetEffectEvents().empty());
}

TEST_F(TreasureBoxTest, DrawRepliesApplyTheEntriesAndTakeThePriceWithoutWrapping)
{
    // 30107: an item; gold 1000 - 100.
    ASSERT_TRUE(Reply(30107, Entry(0, 0, ITEM, 3)));
    EXPECT_EQ(1000u - 100u, Numbers().GetGold());
    EXPECT_EQ(3, Player().GetPropsContainer()->GetPropsNum(ITEM));
    // The screen is cleared first, then filled, then started. The last number tells the currencies
    // apart: 0 after a gold draw, and 1 after the rune draw further down.
    EXPECT_EQ((std::vector<std::string>{"TreasureBoxShow_ClearUI:0", "TreasureBoxShow_PushItem:601",
                                        "TreasureBoxShow_StartEffect:0"}),
              m_log);
    ASSERT_NE(nullptr, ResultScreen());
    EXPECT_TRUE(ResultScreen()->GetVisible());

    // Gold below the price ends at 0, not near 2^64.
    Numbers().SetGold(50);
    ASSERT_TRUE(Reply(30107, Entry(0, 0, ITEM, 1)));
    EXPECT_EQ(0u, Numbers().GetGold());

    // 30112 with ten entries: each pushed with the entry count 10, an owned card as such.
    m_log.clear();
    Numbers().SetGold(1000);
    std::vector<Bytes> vecTen;
    for (int i = 0; i < 8; ++i)
        vecTen.push_back(Entry(0, 0, ITEM, 1));
    vecTen.push_back(Entry(1, 0, NEW_CARD, 1));
    vecTen.push_back(Entry(1, 1, OWNED_CARD, 1));
    ASSERT_TRUE(Reply(30112, Entries(vecTen)));
    EXPECT_EQ(100u, Numbers().GetGold());
    // One clear, ten pushes and one start make 12 lines.
    EXPECT_EQ(12u, m_log.size());
    // Index 1 is the log for PushCard. Its parameters are not reset by m_log.clear(), but no card
    // was drawn earlier in this test, so exactly these two are held.
    const std::vector<CMsgParam>& vecCards = m_vecKeys[1]->m_vParams;
    ASSERT_EQ(2u, vecCards.size());
    // The float carries the number of entries in the reply and the bool the owned flag of the
    // entry.
    EXPECT_FLOAT_EQ(10.0f, vecCards[0].GetFloat());
    EXPECT_FALSE(vecCards[0].GetBool());
    EXPECT_TRUE(vecCards[1].GetBool());
    EXPECT_NE(nullptr, Player().GetCardContainer()->GetCardDataByItemID(NEW_CARD));

    // 30108 free: the next free draw 46 hours on, rune as it was (also for a negative paid value).
    for (int nPaid : {0, -40})
    {
        Numbers().SetSlot(CDynamicData::SLOT_RUNE, 10);
        ASSERT_TRUE(Reply(30108, Body().I(nPaid).Add(Entry(0, 0, ITEM, 1))));
        EXPECT_EQ(10, Numbers().GetRune());
        // A free draw sets the next one to the current time plus the 48 hours of config row 46,
        // that is 172800 seconds.
        EXPECT_EQ(static_cast<int>(Now() + 48 * 3600), Numbers().GetSlot(CDynamicData::SLOT_FREE_DRAW_TIME));
    }
    // Paid: rune lowered, never below 0; the free time stays.
    Numbers().SetSlot(CDynamicData::SLOT_FREE_DRAW_TIME, 7);
    // The rune left from the loop is 10, so paying 30 has to stop at 0.
    ASSERT_TRUE(Reply(30108, Body().I(30).Add(Entry(0, 0, ITEM, 1))));
    EXPECT_EQ(0, Numbers().GetRune());
    EXPECT_EQ(7, Numbers().GetSlot(CDynamicData::SLOT_FREE_DRAW_TIME));
    // 30109: rune 300 - 270; a kind-2 entry is skipped without a message.
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 300);
    m_log.clear();
    // The skipped entry comes first on purpose, to show that the handler still finds the start of
    // the one behind it.
    ASSERT_TRUE(Reply(30109, Entries({Entry(2, 0, ITEM, 1), Entry(0, 0, EQUIP, 2)})));
    EXPECT_EQ(30, Numbers().GetRune());
    EXPECT_EQ((std::vector<std::string>{"TreasureBoxShow_ClearUI:0", "TreasureBoxShow_PushItem:701",
                                        "TreasureBoxShow_StartEffect:1"}),
              m_log);
    // The price is taken even when the reply lists nothing, and 100 - 270 stops at 0.
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 100);
    ASSERT_TRUE(Reply(30109, Entries({})));
    EXPECT_EQ(0, Numbers().GetRune());

    // 30110: 0 seconds leaves slot 12; a huge value is held at the slot's range.
    ASSERT_TRUE(Reply(30110, Body().I(0)));
    EXPECT_EQ(7, Numbers().GetSlot(CDynamicData::SLOT_FREE_DRAW_TIME));
    // The current time plus INT_MAX does not fit into an int, so the sum has to be limited before
    // it is stored.
    ASSERT_TRUE(Reply(30110, Body().I(INT_MAX)));
    EXPECT_EQ(INT_MAX, Numbers().GetSlot(CDynamicData::SLOT_FREE_DRAW_TIME));
    // 30111 sets the points; a count above the int range is held at it.
    ASSERT_TRUE(Reply(30111, Body().I(42)));
    EXPECT_EQ(42, Numbers().GetSlot(CDynamicData::SLOT_FRIEND_POINT));
    ASSERT_TRUE(Reply(30111, Body().I(-1))); // u32 4294967295
    EXPECT_EQ(INT_MAX, Numbers().GetSlot(CDynamicData::SLOT_FRIEND_POINT));
    ASSERT_TRUE(Reply(30107, Entry(0, 0, ITEM, 0xFFFFFFF0u)));
    // PushItem carries the count in the parameter's object pointer, so it is cast back to a number
    // here.
    EXPECT_EQ(INT_MAX, static_cast<int>(reinterpret_cast<intptr_t>(m_vecKeys[2]->m_vParams.back().GetObj())));
}

TEST_F(TreasureBoxTest, BodiesThatDoNotHoldWhatTheySayChangeNothing)
{
    // Each body is shorter than it claims or has an impossible count. An entry takes 10 bytes, so
    // 100000 of them would need 1000000 bytes where only 10 follow.
    const struct
    {
        unsigned short uId;
        Bytes body;
    } cases[] = {
        {30107, Body().Add(Entry(0, 0, ITEM, 1)).Cut(1)},
        {30108, Body().I(0).Add(Entry(0, 0, ITEM, 1)).Cut(1)},
        {30109, Body().I(2).Add(Entry(0, 0, ITEM, 1))},
        {30109, Body().I(-1)},
        {30112, Body().I(100000).Add(Entry(0, 0, ITEM, 1))},
        {30112, Body().I(1).Add(Entry(0, 0, ITEM, 1)).Cut(1)},
        {30110, Bytes{1, 0, 0}},
        {30111, Bytes{1, 0}},
    };
    // The marker shows whether a rejected free draw or time reply still moved the free time.
    Numbers().SetSlot(CDynamicData::SLOT_FREE_DRAW_TIME, 7);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.uId);
        EXPECT_FALSE(Reply(c.uId, c.body));
        // The player is not reset between cases, so the starting values below also show that no
        // earlier body was applied in part. The result screen must not even have been created,
        // which means that a body is checked before anything is posted.
        EXPECT_TRUE(m_log.empty());
        EXPECT_EQ(1000u, Numbers().GetGold());
        EXPECT_EQ(300, Numbers().GetRune());
        EXPECT_EQ(0, Player().GetPropsContainer()->GetPropsNum(ITEM));
        EXPECT_EQ(7, Numbers().GetSlot(CDynamicData::SLOT_FREE_DRAW_TIME));
        EXPECT_EQ(nullptr, ResultScreen());
    }
}

TEST_F(TreasureBoxTest, TheResultScreenDealsEveryEntryOnceThenShowsTheBalance)
{
    // A single draw lands on anchor 10.
    ASSERT_TRUE(Reply(30107, Entry(0, 0, ITEM, 2)));
    CTreasureBoxShowUI* pResult = ResultScreen();
    ASSERT_NE(nullptr, pResult);
    // Input is off from the reply until the dealing ends.
    EXPECT_FALSE(pResult->IsTouchOn());
    Run(1.0f, 0.05f);
    // Index 10 is the place for a single draw, apart from indexes 0 to 9 that a ten draw uses.
    engine::Layout* pSingle = pResult->GetIcons()[10]->GetRoot();
    EXPECT_TRUE(pSingle->isVisible());
    EXPECT_EQ(pResult->GetAnchor(10)->getPosition(), pSingle->getPosition());
    EXPECT_EQ("2", pResult->GetIcons()[10]->GetCountLabel()->getString());
    EXPECT_TRUE(pResult->IsTouchOn());
    EXPECT_EQ("900", TextOf(ResultCtrl(CTreasureBoxShowUI::TAG_BALANCE)));
    // The tip is the balance divided by the price of one draw: 900 / 100 = 9. After the rune draw
    // below it is 30 / 30 = 1.
    EXPECT_EQ("gold for 9", TextOf(ResultCtrl(CTreasureBoxShowUI::TAG_TIPS)));
    EXPECT_TRUE(ResultCtrl(CTreasureBoxShowUI::TAG_AGAIN_TEN)->isVisible());

    // Ten items: anchors 0 to 9, one flight of 0.3 s every 0.2 s; the buttons wait for the last.
    std::vector<Bytes> vecTen(10, Entry(0, 0, ITEM, 1));
    ASSERT_TRUE(Reply(30109, Entries(vecTen)));
    EXPECT_FALSE(ResultCtrl(CTreasureBoxShowUI::TAG_AGAIN_TEN)->isVisible());
    // The last of ten flights starts after about 9 * 0.2 = 1.8 s and lands near 2.1 s, so one
    // second is too short and the two more run below are enough.
    Run(1.0f, 0.05f);
    EXPECT_LT(pResult->GetDealtCount(), 10);
    EXPECT_FALSE(pResult->IsTouchOn());
    // The draw-again buttons do nothing while dealing.
    ASSERT_TRUE(testsupport::ConnectLoopback(CGameNetMgr::m_pInstance->GetNetLogic(), m_server));
    Tap(ResultCtrl(CTreasureBoxShowUI::TAG_AGAIN_SINGLE));
    Run(2.0f, 0.05f);
    EXPECT_EQ(10, pResult->GetDealtCount());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(pResult->GetAnchor(i)->getPosition(),
                  pResult->GetIcons()[static_cast<size_t>(i)]->GetRoot()->getPosition())
            << i;
    EXPECT_TRUE(pResult->IsTouchOn());
    EXPECT_EQ("rune for 1", TextOf(ResultCtrl(CTreasureBoxShowUI::TAG_TIPS)));
    EXPECT_TRUE(Requests(0).empty());

    // A ten draw of nothing finishes at once.
    ASSERT_TRUE(Reply(30112, Entries({})));
    Run(0.2f, 0.05f);
    EXPECT_TRUE(pResult->IsTouchOn());
    // The count starts again with each reply, so the 10 from the draw before is gone.
    EXPECT_EQ(0, pResult->GetDealtCount());
}

TEST_F(TreasureBoxTest, ADrawnCardWaitsForTheRevealToClose)
{
    // Cards sit in the middle with an item on either side, so the test sees the dealing run, stop
    // at each card and go on to the end.
    ASSERT_TRUE(Reply(30112, Entries({Entry(0, 0, ITEM, 1), Entry(1, 0, NEW_CARD, 1),
                                      Entry(1, 1, OWNED_CARD, 1), Entry(0, 0, ITEM, 1)})));
    CTreasureBoxShowUI* pResult = ResultScreen();
    ASSERT_NE(nullptr, pResult);
    // The owned card's icon shows its split items with their count.
    EXPECT_EQ(std::to_string(SPLIT_COUNT), pResult->GetIcons()[2]->GetCountLabel()->getString());
    Run(2.0f, 0.05f);
    // The item and the new card are dealt, then dealing stops however long the scheduler runs,
    // until the close key is posted.
    EXPECT_EQ(2, pResult->GetDealtCount());
    // This refers to the log's own vector, so shows posted later appear in it without fetching it
    // again.
    const std::vector<CMsgParam>& vecShows = m_vecKeys[4]->m_vParams;
    ASSERT_EQ(1u, vecShows.size());
    EXPECT_EQ(NEW_CARD, vecShows[0].GetInt());
    // The reveal is told which key to post when it closes. No reveal is closed here, so the test
    // posts that key itself.
    EXPECT_EQ(CTreasureBoxShowUI::CLOSE_KEY, vecShows[0].GetString());
    EXPECT_FALSE(vecShows[0].GetBool());
    CMsgParam none;
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg(CTreasureBoxShowUI::CLOSE_KEY, none);
    Run(2.0f, 0.05f);
    EXPECT_EQ(3, pResult->GetDealtCount());
    ASSERT_EQ(2u, vecShows.size());
    // The owned card is revealed as well, now with the flag set, and it holds up the last item in
    // the same way.
    EXPECT_TRUE(vecShows[1].GetBool());
    EXPECT_FALSE(pResult->IsTouchOn());
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg(CTreasureBoxShowUI::CLOSE_KEY, none);
    Run(2.0f, 0.05f);
    EXPECT_EQ(4, pResult->GetDealtCount());
    EXPECT_TRUE(pResult->IsTouchOn());
    // A close key after the last entry only finishes again; nothing is dealt twice.
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg(CTreasureBoxShowUI::CLOSE_KEY, none);
    EXPECT_EQ(4, pResult->GetDealtCount());
    EXPECT_EQ(2u, vecShows.size());
}

TEST_F(TreasureBoxTest, ADrawOnTheLoopbackServerEndsOnTheResultScreenWithTheNewBalance)
{
    ASSERT_TRUE(testsupport::ConnectLoopback(CGameNetMgr::m_pInstance->GetNetLogic(), m_server));
    std::vector<Bytes> vecTen(9, Entry(0, 0, ITEM, 1));
    vecTen.push_back(Entry(0, 0, EQUIP, 1));
    // The replies are set before any button is tapped, so the server can answer as soon as the
    // request arrives. Request 153 gets the ten draw and 149 a rune draw with a paid value of 0.
    m_server.SetReply(153, {Server::SStep::Write(Server::MakeFrame(30112, Entries(vecTen)))});
    m_server.SetReply(
        149, {Server::SStep::Write(Server::MakeFrame(30108, Body().I(0).Add(Entry(0, 0, ITEM, 4))))});
    m_pUI->ShowPanelDirect(EUIType_TreasureBoxUI);
    Tap(FriendCtrl(CTreasureBoxUI::TAG_FRIEND_TEN));
    // Frames until the condition holds, for at most five seconds of wall-clock time.
    const auto pumpUntil = [](const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition() && std::chrono::steady_clock::now() < deadline)
        {
            CGameNetMgr::m_pInstance->FrameOnMove(0.016f);
            frames(1, 0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The condition is asked once more, so that one met in the last pass still counts.
        return condition();
    };
    // The result screen does not exist until the reply has been handled, so it is tested for null
    // before its state is read.
    ASSERT_TRUE(pumpUntil([this] { return ResultScreen() != nullptr && ResultScreen()->IsTouchOn(); }));
    EXPECT_EQ(10, ResultScreen()->GetDealtCount());
    EXPECT_EQ(100u, Numbers().GetGold());
    // Nine entries are the item; the tenth is equipment and does not add to this number.
    EXPECT_EQ(9, Player().GetPropsContainer()->GetPropsNum(ITEM));
    EXPECT_EQ("100", TextOf(ResultCtrl(CTreasureBoxShowUI::TAG_BALANCE)));

    // Closed, then the due free rune draw from the draw screen: no rune taken, the next one
    // 46 hours on.
    Tap(ResultCtrl(CTreasureBoxShowUI::TAG_CLOSE));
    EXPECT_FALSE(ResultScreen()->GetVisible());
    // A free time of 0 lies in the past, so the draw is due.
    Numbers().SetSlot(CDynamicData::SLOT_FREE_DRAW_TIME, 0);
    const int nRune = Numbers().GetRune();
    Tap(RuneCtrl(CTreasureBoxUI::TAG_RUNE_SINGLE));
    // The result screen already exists from the first draw, so the bag is watched instead: 9 items
    // and 4 more make 13.
    ASSERT_TRUE(pumpUntil([this] { return Player().GetPropsContainer()->GetPropsNum(ITEM) == 13; }));
    EXPECT_EQ(nRune, Numbers().GetRune());
    // The clock has moved on since the reply was handled, so the 48 hours are checked against a
    // lower bound of 47 and not exactly.
    EXPECT_GT(Numbers().GetSlot(CDynamicData::SLOT_FREE_DRAW_TIME), static_cast<int>(Now()) + 47 * 3600);
}
