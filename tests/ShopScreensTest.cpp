/*
 * Drives the shop panels from tap to redraw: a test opens the shop, feeds it a server reply, taps
 * controls found by their numeric tags, then checks what is drawn and which request bodies the
 * test server received. Goods come from hand-built 30099 replies, so the panel is opened first and
 * the reply then fills it. The player data and the shop helper are reached through singletons and
 * start from the values set in SetUp. Request bodies stay recorded, so a later look at the same id
 * sees the earlier ones as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ShopScreenFixture.h"

#include "engine/ListView.h"

#include "UI/framework/MsgBoxYesNo.h"
#include "UI/framework/PromptBox.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/shop/ReflushShopPrompt.h"
#include "UI/shop/ShopBuyUI.h"
#include "UI/shop/ShopItemInfoUI.h"
#include "UI/shop/ShopSellUI.h"
#include "UI/shop/ShopUI.h"
#include "core/MsgCenterMgr.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "quiz/QuestionHandle.h"
#include "quiz/QuestionPiazzaMgr.h"
#include "shop/ShopHandle.h"
#include "shop/ShopHelper.h"
#include "shop/ShopSend.h"

// The shop screens on the repository's layouts and tables: the home road, pages of goods
// cells, tabs by entry and VIP level, the purchase dialog, paid refreshes and the auto-sale.

namespace
{
using testsupport::Body;

const int TAG_MAIN_PANEL = 4;
const int TAG_MAIN_SHOP = 415;
const int TAG_SHOP_BALANCE = 11;

class ShopScreensTest : public ShopScreenFixture
{
protected:
    void SetUp() override
    {
        ShopScreenFixture::SetUp();
        Register<CShopHandle>();
        // The expected values count from these: gold 1000 less a purchase of 10 is the 990 checked
        // later, and rune 500 less a refresh of 30 is the 470.
        Numbers().SetCurLevel(20);
        Numbers().SetSlot(CDynamicData::SLOT_VIP_LEVEL, 4);
        Numbers().SetGold(1000);
        Numbers().SetSlot(CDynamicData::SLOT_RUNE, 500);
    }

    void TearDown() override
    {
        // The cell template is held by the class and not by a panel, so it is released here,
        // before the base fixture goes down.
        CShopItemInfoUI::ReleaseTemplate();
        ShopScreenFixture::TearDown();
    }

    static CShopHelper* Helper() { return CGameLogicMgr::m_pInstance->GetShopHelper(); }
    CShopUI* Screen() { return m_pUI->FindUI<CShopUI>(EUIType_ShopUI); }
    static CShopInfo* Shop(int nType)
    {
        return CPlayer::m_pInstance->GetShopCom()->GetShopInfo(static_cast<EShopType>(nType));
    }

    // Goods reply 30099 for the shop: field i + 1 sells goods ids[i], nothing bought.
    static Bytes Goods(int nShop, const std::vector<int>& ids, int nPaid = 0)
    {
        // The layout is shop, price, paid refreshes today, time, number of goods, then field,
        // goods and bought units for each. The price is 0 so that the reply takes no money, and
        // the time is the current one so that the goods count as just refreshed. Field numbers
        // stay unique even when ids repeats a goods id, which matters because a shop ignores a
        // repeated field.
        Body body;
        const int nNow = static_cast<int>(CGameLogicMgr::m_pInstance->GetTimeMgr()->GetTimestamp());
        body.Ints({nShop, 0, nPaid, nNow, static_cast<int>(ids.size())});
        for (size_t i = 0; i < ids.size(); ++i)
            body.Ints({static_cast<int>(i + 1), ids[i], 0});
        return body;
    }

    void OpenShop(int nEntry)
    {
        // The entry is set before the panel opens, since it decides which tabs show. Hiding first
        // makes the panel open afresh if it was already up. The sale panel can come up with the
        // shop, so it is put away again.
        Helper()->SetShopEntry(nEntry);
        m_pUI->HidePanelDirect(EUIType_ShopUI);
        m_pUI->ShowPanelDirect(EUIType_ShopUI);
        m_pUI->HidePanelDirect(EUIType_ShopSellUI);
    }

    // Counts cells and not goods: a cell holds two goods, so three goods give 2.
    int CellsInList() { return static_cast<int>(Screen()->GetGoodsList()->getItems().size()); }
};

TEST_F(ShopScreensTest, TheHomeRoadAsksDrawsAndBuys)
{
    m_pUI->ShowPanel(EUIType_MainSecondaryUI);
    EXPECT_EQ("", MissingCtrlLines(
                      [&]()
                      {
                          Tap(m_pUI->GetUI(EUIType_MainSecondaryUI)
                                  ->GetRootWidget()
                                  ->getWidgetChildByTag(TAG_MAIN_PANEL)
                                  ->getWidgetChildByTag(TAG_MAIN_SHOP));
                          m_pUI->HidePanelDirect(EUIType_ShopSellUI);
                      }));
    EXPECT_EQ(EUIType_ShopUI, m_pUI->GetCurPanel());
    // The first argument is the number of frames to wait for, over all message ids: 2 here, 4 once
    // the purchase has gone out as well.
    std::vector<Bytes> asks = Bodies(2, 142);
    ASSERT_EQ(1u, asks.size());
    EXPECT_EQ(Bytes(Body().I(1).Byte(0)), asks[0]);

    EXPECT_EQ("", MissingCtrlLines([&]() { ASSERT_TRUE(Reply(30099, Goods(1, {1, 2, 3}))); }));
    EXPECT_EQ("1/1", TextOf(Ctrl(EUIType_ShopUI, 6)));
    EXPECT_EQ(2, CellsInList());
    // With three goods the second cell has just its left half filled, so the part with tag 138,
    // which belongs to the right half, is hidden.
    EXPECT_FALSE(Shown(Find(Helper()->GetItemInfoUI(1)->GetRootWidget(), 138)));

    // The first goods: 5 units of item 3001 for 10 gold.
    EXPECT_EQ("", MissingCtrlLines([&]() { Tap(Find(Helper()->GetItemInfoUI(0)->GetRootWidget(), 14)); }));
    ASSERT_TRUE(m_pUI->GetUI(EUIType_ShopBuyUI)->GetVisible());
    EXPECT_EQ("10", TextOf(Ctrl(EUIType_ShopBuyUI, 115)));
    Tap(Ctrl(EUIType_ShopBuyUI, 110));
    std::vector<Bytes> buys = Bodies(4, 143);
    ASSERT_EQ(1u, buys.size());
    // Shop, field, goods and number of purchases. The request counts purchases, while the bought
    // total checked below is in units: 1 purchase x 5 units = 5.
    EXPECT_EQ(Bytes(Body().I(1).I(1).I(1).I(1)), buys[0]);

    const int nHeld = CPlayer::m_pInstance->GetPropsContainer()->GetPropsNum(3001);
    ASSERT_TRUE(Reply(30098, Body().I(1).Byte(0).I(1).I(1).I(1).I(0)));
    EXPECT_EQ(nHeld + 5, CPlayer::m_pInstance->GetPropsContainer()->GetPropsNum(3001));
    EXPECT_EQ(5, Shop(1)->GetShopBuyItem(1));
    EXPECT_EQ(990u, Numbers().GetGold());
    EXPECT_FALSE(m_pUI->GetUI(EUIType_ShopBuyUI)->GetVisible());
    CPromptHelper* pTips = CGameLogicMgr::m_pInstance->GetPromptHelper();
    ASSERT_FALSE(pTips->GetTips().empty());
    EXPECT_EQ("Bought", RichString(pTips->GetTipBox(pTips->GetTips().back())->GetRichText()));
    // Sold out now: the marks show and the buy button goes.
    Helper()->RefOverCount();
    engine::Widget* pCell = Helper()->GetItemInfoUI(0)->GetRootWidget();
    EXPECT_TRUE(Shown(Find(pCell, 128)));
    EXPECT_FALSE(Shown(Find(pCell, 14)));
    EXPECT_EQ("0", TextOf(Find(pCell, 16)));
}

TEST_F(ShopScreensTest, PagesOfTwentyGoodsInCellsOfTwo)
{
    OpenShop(CShopHelper::SHOP_ENTRY_HOME);
    // Goods ids 1 to 4 repeat over fields 1 to 25. Page one takes 20 of them in 10 cells; page two
    // has the last 5, in 3 cells.
    std::vector<int> ids;
    for (int i = 0; i < 25; ++i)
        ids.push_back(1 + i % 4);
    ASSERT_TRUE(Reply(30099, Goods(1, ids)));
    EXPECT_EQ(10, CellsInList());
    EXPECT_EQ("1/2", TextOf(Ctrl(EUIType_ShopUI, 6)));

    Helper()->RefShop(EShopType_First, false, 2);
    EXPECT_EQ(3, CellsInList());
    EXPECT_EQ("2/2", TextOf(Ctrl(EUIType_ShopUI, 6)));
    // Page 2 starts at field 21 and a cell covers two fields, so cell 2 starts at 21 + 2 x 2 = 25
    // and has no right half.
    EXPECT_EQ(21u, Helper()->GetItemInfoUI(0)->GetFieldId(CShopItemInfoUI::HALF_LEFT));
    EXPECT_EQ(25u, Helper()->GetItemInfoUI(2)->GetFieldId(CShopItemInfoUI::HALF_LEFT));
    EXPECT_FALSE(Shown(Find(Helper()->GetItemInfoUI(2)->GetRootWidget(), 138)));
    EXPECT_TRUE(Shown(Find(Helper()->GetItemInfoUI(1)->GetRootWidget(), 138)));
    // The cells are made once and reused.
    EXPECT_EQ(10, Helper()->GetItemInfoCount());

    // An empty shop still counts as one page, so the label reads 1/1 and not 1/0.
    ASSERT_TRUE(Reply(30099, Goods(1, {})));
    EXPECT_EQ("1/1", TextOf(Ctrl(EUIType_ShopUI, 6)));
    EXPECT_EQ(0, CellsInList());
}

TEST_F(ShopScreensTest, GoodsAboveThePlayersLevelShowTheirLevel)
{
    OpenShop(CShopHelper::SHOP_ENTRY_HOME);
    // The level is lowered before the reply, because the reply draws the cells and their locks.
    // Goods 4 comes first in it, so the left half is locked and the right one is not.
    Numbers().SetCurLevel(9);
    // Goods 4 (item 4001) asks for level 10.
    ASSERT_TRUE(Reply(30099, Goods(1, {4, 1})));
    CShopItemInfoUI* pCell = Helper()->GetItemInfoUI(0);
    EXPECT_TRUE(pCell->IsLocked(CShopItemInfoUI::HALF_LEFT));
    EXPECT_FALSE(pCell->IsLocked(CShopItemInfoUI::HALF_RIGHT));
    EXPECT_TRUE(Shown(Find(pCell->GetRootWidget(), 20)));
    EXPECT_EQ("Unlocks at level 10", TextOf(Find(pCell->GetRootWidget(), 20)));
    EXPECT_FALSE(Shown(Find(pCell->GetRootWidget(), 148)));
    EXPECT_FALSE(Find(pCell->GetRootWidget(), 2)->isBright());

    // Goods missing from the table leave their half blank.
    ASSERT_TRUE(Reply(30099, Goods(1, {1, 999})));
    // pCell can still be used because cells are reused between draws. The right half shows, since
    // the shop does have a second field, but no table row describes goods 999.
    EXPECT_TRUE(Shown(Find(pCell->GetRootWidget(), 138)));
    EXPECT_EQ("", TextOf(Find(pCell->GetRootWidget(), 144)));
    EXPECT_FALSE(Shown(Find(pCell->GetRootWidget(), 147)));
}

TEST_F(ShopScreensTest, TabsFollowTheEntryAndTheVipLevel)
{
    // The shown tabs are collected in this order, so the expected lists must keep it: 82 comes
    // before 81.
    const int TABS[] = {3, 82, 81, 4, 172, 173, 213};
    struct SCase
    {
        int nEntry;
        int nVip;
        std::vector<int> shown;
        bool bReflush;
    };
    // In the home shop VIP level 3 adds tab 82, and level 4 adds the refresh button without
    // changing the tabs. The other entries show a single tab of their own.
    const SCase cases[] = {
        {CShopHelper::SHOP_ENTRY_HOME, 2, {3, 81, 213}, false},
        {CShopHelper::SHOP_ENTRY_HOME, 3, {3, 82, 81, 213}, false},
        {CShopHelper::SHOP_ENTRY_HOME, 4, {3, 82, 81, 213}, true},
        {CShopHelper::SHOP_ENTRY_PVP, 0, {172}, false},
        {CShopHelper::SHOP_ENTRY_LEAGUE, 0, {4}, false},
        {CShopHelper::SHOP_ENTRY_CRUSADE, 5, {173}, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("entry " + std::to_string(c.nEntry) + " vip " + std::to_string(c.nVip));
        Numbers().SetSlot(CDynamicData::SLOT_VIP_LEVEL, c.nVip);
        OpenShop(c.nEntry);
        std::vector<int> shown;
        for (int nTag : TABS)
            if (Shown(Ctrl(EUIType_ShopUI, nTag)))
                shown.push_back(nTag);
        EXPECT_EQ(c.shown, shown);
        EXPECT_EQ(c.bReflush, Shown(Ctrl(EUIType_ShopUI, 7)));
    }
    // A tab asks for its shop and keeps its highlight.
    OpenShop(CShopHelper::SHOP_ENTRY_HOME);
    EXPECT_EQ(EShopHightlight_Common, Screen()->GetHighlight());
    Tap(Ctrl(EUIType_ShopUI, 81));
    EXPECT_EQ(EShopHightlight_Mystery, Screen()->GetHighlight());
    EXPECT_FALSE(Ctrl(EUIType_ShopUI, 81)->isBright());
    EXPECT_TRUE(Ctrl(EUIType_ShopUI, 3)->isBright());
    // A single body also shows that the seven openings through OpenShop sent no goods request.
    std::vector<Bytes> asks = Bodies(2, 142);
    ASSERT_EQ(1u, asks.size());
    EXPECT_EQ(Bytes(Body().I(4).Byte(0)), asks[0]);

    // The question plaza's road: an empty shop asks for its goods; back follows the entry.
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("Shop_RefTable", 4);
    asks = Bodies(4, 142);
    ASSERT_EQ(2u, asks.size());
    EXPECT_EQ(Bytes(Body().I(4).Byte(0)), asks[1]);
    Tap(Ctrl(EUIType_ShopUI, 12));
    EXPECT_EQ(EUIType_MainSecondaryUI, m_pUI->GetCurPanel());
}

TEST_F(ShopScreensTest, APaidRefreshAsksThroughThePrompt)
{
    OpenShop(CShopHelper::SHOP_ENTRY_HOME);
    ASSERT_TRUE(Reply(30099, Goods(1, {1, 2}, 1)));
    Tap(Ctrl(EUIType_ShopUI, 7));
    CMsgBoxYesNo* pBox = m_pUI->FindUI<CMsgBoxYesNo>(EUIType_MsgBoxYesNo);
    ASSERT_TRUE(pBox != nullptr && pBox->GetVisible());
    auto* pPrompt = dynamic_cast<CReflushShopPrompt*>(pBox->GetPrompt());
    ASSERT_NE(pPrompt, nullptr);
    // The second paid refresh of the day: 20 + 1 x 10 rune.
    EXPECT_EQ(30, pPrompt->GetCost());
    EXPECT_EQ(CURRENCY_RUNE, pPrompt->GetCurrency());
    pPrompt->OnClickConfirBtn();
    std::vector<Bytes> asks = Bodies(2, 142);
    ASSERT_EQ(1u, asks.size());
    EXPECT_EQ(Bytes(Body().I(1).Byte(1)), asks[0]);
    // The flag is off from the request until the 30101 reply has been handled, then on again.
    EXPECT_FALSE(Screen()->GetCalcFlushTime());
    const int nNow = static_cast<int>(CGameLogicMgr::m_pInstance->GetTimeMgr()->GetTimestamp());
    // Price 30, two paid refreshes now, the time, a plaza total of 0, then one goods in field 1.
    // The price comes off the rune: 500 - 30 = 470.
    ASSERT_TRUE(Reply(30101, Body().Ints({1, 30, 2, nNow, 0, 1, 1, 1, 0})));
    EXPECT_EQ(470, Numbers().GetRune());
    EXPECT_FALSE(pBox->GetVisible());
    EXPECT_TRUE(Screen()->GetCalcFlushTime());
}

TEST_F(ShopScreensTest, TheBuyDialogChecksUnitsAndMoney)
{
    OpenShop(CShopHelper::SHOP_ENTRY_HOME);
    // Goods 3 is one card for 30 gold.
    Numbers().SetGold(29);
    ASSERT_TRUE(Reply(30099, Goods(1, {3})));
    Tap(Find(Helper()->GetItemInfoUI(0)->GetRootWidget(), 14));
    EXPECT_EQ(engine::Color3B(255, 0, 0), Find(Helper()->GetItemInfoUI(0)->GetRootWidget(), 17)->getColor());
    CShopBuyUI* pBuy = m_pUI->FindUI<CShopBuyUI>(EUIType_ShopBuyUI);
    ASSERT_NE(pBuy, nullptr);
    EXPECT_FALSE(pBuy->CheckMoney(CURRENCY_GOLD, 30));
    // Two refusals with one cause each. The first tap fails on money, 29 against 30. For the
    // second the gold is exactly enough, but the one unit of field 1 is marked as bought, so the
    // stock check stops it. Neither sends a purchase.
    Tap(Ctrl(EUIType_ShopBuyUI, 110));
    Numbers().SetGold(30);
    Shop(1)->AddShopItemBuy(1, 3, 1);
    Tap(Ctrl(EUIType_ShopBuyUI, 110));
    EXPECT_TRUE(Bodies(2, 143).empty());
    // Rune short: the recharge prompt takes the message box.
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 0);
    EXPECT_FALSE(pBuy->CheckMoney(CURRENCY_RUNE, 1));
    CMsgBoxYesNo* pBox = m_pUI->FindUI<CMsgBoxYesNo>(EUIType_MsgBoxYesNo);
    ASSERT_TRUE(pBox != nullptr && pBox->GetVisible());
    EXPECT_TRUE(pBuy->CheckMoney(CURRENCY_GOLD, 30));
}

TEST_F(ShopScreensTest, TheSalePanelShowsFourAndSellsEvery)
{
    // Five auto-sell kinds, an ordinary item between them.
    const int AUTO_SELL[] = {105, 101, 104, 102, 103};
    CPropsContainer* pBag = CPlayer::m_pInstance->GetPropsContainer();
    for (int nId : AUTO_SELL)
        pBag->AddProps(nId, 2, EItemSource_Default);
    pBag->AddProps(3001, 1, EItemSource_Default);
    Helper()->SetShopEntry(CShopHelper::SHOP_ENTRY_HOME);
    // The panel is shown directly here, because OpenShop would hide the sale panel under test.
    EXPECT_EQ("", MissingCtrlLines([&]() { m_pUI->ShowPanel(EUIType_ShopUI); }));
    CShopSellUI* pSell = m_pUI->FindUI<CShopSellUI>(EUIType_ShopSellUI);
    ASSERT_TRUE(pSell != nullptr && pSell->GetVisible());
    // The list takes all five auto-sell kinds and leaves out item 3001; the panel has fewer slots
    // than that, so the shown count stops at SLOT_COUNT.
    EXPECT_EQ(5u, pSell->GetSellItems().size());
    EXPECT_EQ(CShopSellUI::SLOT_COUNT, pSell->GetShownCount());
    EXPECT_EQ("50", TextOf(Ctrl(EUIType_ShopSellUI, 293)));
    // Shown again while the offer stays open: every item is listed once.
    Screen()->isPropSell();
    EXPECT_EQ(5u, pSell->GetSellItems().size());
    Tap(Ctrl(EUIType_ShopSellUI, 52));
    EXPECT_FALSE(pSell->GetVisible());
    std::vector<Bytes> sales = Bodies(2, 144);
    ASSERT_EQ(1u, sales.size());
    // The leading 10 counts the numbers that follow, five pairs of id and count. The pairs go by
    // rising id, not in the order the items were added, and include the kind that had no slot.
    EXPECT_EQ(Bytes(Body().Ints({10, 101, 2, 102, 2, 103, 2, 104, 2, 105, 2})), sales[0]);
}
} // namespace

TEST_F(ShopScreensTest, ThePlazaCoinRedrawsThePlazaStallWhileTheShopShows)
{
    Register<CQuestionHandle>();
    CQuestionDataMgr* pMine = CPlayer::m_pInstance->m_QuestionPiazzaMgr.GetQuestionplazaDataMgr(3);
    // Not shown: the pool takes the numbers and the shop stays as it is.
    ASSERT_TRUE(Reply(33016, Body().Ints({3, 2, 7})));
    EXPECT_EQ(7, pMine->GetGoodCount());
    EXPECT_EQ(nullptr, Screen());

    OpenShop(CShopHelper::SHOP_ENTRY_HOME);
    // The plaza shop is filled first and shop 1 after it, so shop 1 is on screen with its gold
    // balance. Shop 4 has three goods and shop 1 has two, so the two cells counted at the end show
    // that shop 4 was drawn.
    ASSERT_TRUE(Reply(30099, Goods(4, {13, 14, 15})));
    ASSERT_TRUE(Reply(30099, Goods(1, {1, 2})));
    EXPECT_EQ("1000", TextOf(Ctrl(EUIType_ShopUI, TAG_SHOP_BALANCE)));
    // Shown: the plaza stall is drawn with the new like total, from the goods it holds.
    m_server.ClearFrames();
    ASSERT_TRUE(Reply(33016, Body().Ints({3, 2, 9})));
    EXPECT_EQ(9, pMine->GetGoodCount());
    EXPECT_EQ(2, pMine->GetQuestionCount());
    EXPECT_EQ("9", TextOf(Ctrl(EUIType_ShopUI, TAG_SHOP_BALANCE)));
    EXPECT_EQ(2, CellsInList());
    // It held goods, so nothing was asked: the only goods request is the marker sent after.
    CShopSend::RequestFlushGood(false, static_cast<EShopType>(7));
    // A request sent by the redraw would stand before the marker for shop 7 and break the
    // comparison, so there is no need to wait for something not to arrive.
    EXPECT_EQ(std::vector<Bytes>({Body().I(7).Byte(0)}), Bodies(2, 142));
}
