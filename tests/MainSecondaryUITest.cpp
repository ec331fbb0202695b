/*
 * Drives the home panel through its real widget tree and checks which features open at which
 * player level, which red dots show and which formation slots carry a mark. The fixture writes the
 * layout, fills the tables and creates the player before a test calls Show(), which opens the
 * panel through the UI manager. A test then changes the level, the queue or the owned cards, asks
 * for a refresh and reads back the panel's getters or widgets looked up by tag. Tables, player and
 * game logic are reached through global instances, so the order of setup and teardown matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ScreenFixture.h"
#include "support/TempDir.h"

#include "engine/EventDispatcher.h"
#include "engine/ImageView.h"

#include "UI/framework/UIManager.h"
#include "UI/main/MainSecondaryHelper.h"
#include "UI/main/MainSecondaryUI.h"
#include "core/MsgCenterMgr.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/BattleQueueHelper.h"
#include "player/CardContainer.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/FuncOpenParam.h"
#include "tables/SerialTable.h"
#include "tables/TableDataMgr.h"
#include "tables/UIConfig.h"

// The home panel built from the shipped layout; function-open rows 2, 3 and 4 open at
// levels 15, 20 and 12.
class MainSecondaryUITest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        m_res.writeFile("UI/MainSecondaryUI.ExportJson",
                        testsupport::TempDir::readFile(std::string(TEST_SOURCE_DIR) +
                                                       "/res/UI/MainSecondaryUI.ExportJson"));
        // The row must already exist, since the result is used unchecked. The name equals the stem
        // of the layout file written above.
        CTableDataMgr::m_pInstance->GetData<CUIConfig>(TABLE_UI_CONFIG, EUIType_MainSecondaryUI)
            ->SetName("MainSecondaryUI");
        // Three different levels let each feature switch on its own: row 4 at 12 is the shop, row
        // 2 at 15 the boss and row 3 at 20 the answer feature.
        for (const auto& row : {std::make_pair(2, 15), std::make_pair(3, 20), std::make_pair(4, 12)})
        {
            CFuncOpenParam* pOpen = new CFuncOpenParam();
            pOpen->SetId(row.first);
            pOpen->SetOpenLevel(row.second);
            AddRow(TABLE_FUNC_OPEN, pOpen);
        }
        // Three hero records of their own types, so that each becomes an owned card.
        for (int i = 0; i < 3; ++i)
        {
            CCardParam* pCard = new CCardParam();
            // Ids run 100 to 102 without a gap; the slot test relies on this when it derives the
            // next card id from the number of cards owned.
            pCard->SetId(100 + i);
            pCard->SetHeroType(1 + i);
            pCard->SetCardKind(CCardParam::CARD_KIND_HERO);
            AddRow(TABLE_CARD, pCard);
        }
        CPlayer::m_pInstance = new CPlayer();
        SetLevel(1);
    }

    void TearDown() override
    {
        // The player goes while the base fixture is still set up, the reverse of the order in
        // SetUp().
        CPlayer::DestroyInstance();
        ScreenFixture::TearDown();
    }

    static void AddRow(ETable eTable, CTableBaseInfo* pRow)
    {
        CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
        // The first row for a table creates it; later calls append, so the three cards end up in
        // one table.
        if (pTables->GetTable(eTable) == nullptr)
            pTables->CreateTable(eTable, new CSerialTable());
        pTables->GetTable(eTable)->PushInfo(pRow);
    }
    // Needs the player to exist. Tests follow it with OnShowPanel() or a message before they read
    // the panel again.
    static void SetLevel(int nLevel)
    {
        CPlayer::m_pInstance->GetDynamicData()->SetSlot(CDynamicData::SLOT_LEVEL, nLevel);
    }

    // Output is captured only around the opening, so m_strLog holds what was printed while the
    // panel was built and shown. Callers assert that the result is not null.
    CMainSecondaryUI* Show()
    {
        testing::internal::CaptureStdout();
        m_pUI->ShowPanel(EUIType_MainSecondaryUI);
        m_strLog = testing::internal::GetCapturedStdout();
        return m_pUI->FindUI<CMainSecondaryUI>(EUIType_MainSecondaryUI);
    }
    // Looks in the child with tag 4, not in the whole tree. Both tags must exist in the layout, as
    // neither lookup is checked.
    engine::Widget* Ctrl(CMainSecondaryUI* pHome, int nTag)
    {
        return pHome->GetRootWidget()->getWidgetChildByTag(4)->getWidgetChildByTag(nTag);
    }

    std::string m_strLog;
};

TEST_F(MainSecondaryUITest, FeaturesUnlockByLevel)
{
    CMainSecondaryUI* pHome = Show();
    ASSERT_NE(pHome, nullptr);
    EXPECT_EQ(m_strLog.find("relating dialog control invalid"), std::string::npos) << m_strLog;
    struct Case
    {
        int nLevel;
        bool bBoss, bAnswer, bShop, bShopShown, bAnswerShown;
    };
    const Case cases[] = {
        {1, false, false, false, false, false},
        {12, false, false, true, true, false},
        {15, true, false, true, true, false},
        {20, true, true, true, true, true},
    };
    for (const Case& c : cases)
    {
        SetLevel(c.nLevel);
        // Called directly on the open panel, so every row recounts from the level just set without
        // closing it.
        pHome->OnShowPanel();
        EXPECT_EQ(pHome->IsBossOpen(), c.bBoss) << c.nLevel;
        EXPECT_EQ(pHome->IsAnswerOpen(), c.bAnswer) << c.nLevel;
        EXPECT_EQ(pHome->IsShopOpen(), c.bShop) << c.nLevel;
        // The boss icon is checked for being gray while locked, whereas the shop and answer
        // controls below are checked for being hidden.
        EXPECT_EQ(dynamic_cast<engine::ImageView*>(Ctrl(pHome, 5608))->isGray(), !c.bBoss) << c.nLevel;
        EXPECT_EQ(Ctrl(pHome, 415)->isVisible(), c.bShopShown) << c.nLevel;
        EXPECT_EQ(Ctrl(pHome, 5809)->isVisible(), c.bShopShown) << c.nLevel;
        EXPECT_EQ(Ctrl(pHome, 410)->isVisible(), c.bAnswerShown) << c.nLevel;
    }
    // A level change announced while shown recounts the icons.
    SetLevel(1);
    // The loop ended at level 20 with the shop open. OnShowPanel() is not called again, so this
    // message is the only refresh requested for level 1.
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("update_open");
    EXPECT_FALSE(pHome->IsShopOpen());
}

TEST_F(MainSecondaryUITest, RedDotsAndButtons)
{
    // Signed today: the sign-in dot starts hidden like the others.
    CPlayer::m_pInstance->GetSignInMgr()->SetLastSignInDay(
        CGameLogicMgr::m_pInstance->GetTimeMgr()->GetDay());
    CMainSecondaryUI* pHome = Show();
    ASSERT_NE(pHome, nullptr);
    using Setter = void (CMainSecondaryUI::*)(bool);
    const std::pair<Setter, int> dots[] = {
        {&CMainSecondaryUI::SetNormalTaskHL, 5303},     {&CMainSecondaryUI::SetRewardHL, 5302},
        {&CMainSecondaryUI::SetMailRedPointShow, 4984}, {&CMainSecondaryUI::SetFriendRedPointShow, 4983},
        {&CMainSecondaryUI::ChangeShopTips, 5408},      {&CMainSecondaryUI::SetSignInRedPointShow, 5327},
    };
    for (const auto& dot : dots)
    {
        // Checked just before the dot's own setter runs, so it also catches an earlier setter that
        // lit the wrong dot.
        EXPECT_FALSE(Ctrl(pHome, dot.second)->isVisible()) << dot.second;
        (pHome->*dot.first)(true);
        EXPECT_TRUE(Ctrl(pHome, dot.second)->isVisible()) << dot.second;
        (pHome->*dot.first)(false);
        EXPECT_FALSE(Ctrl(pHome, dot.second)->isVisible()) << dot.second;
    }

    // Settings open the system menu.
    const engine::Vec2 at = Ctrl(pHome, 413)->getWorldPosition();
    engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Began and ended share touch id 1 and the same point, which makes the pair one tap on the
    // button.
    pDispatcher->injectTouchBegan(1, at);
    pDispatcher->injectTouchEnded(1, at);
    EXPECT_EQ(m_pUI->GetCurPanel(), EUIType_SystemUI);
}

TEST_F(MainSecondaryUITest, NotInBattleMarksShowTheFreeSlots)
{
    CMainSecondaryUI* pHome = Show();
    ASSERT_NE(pHome, nullptr);
    CBattleQueueHelper* pQueues = CGameLogicMgr::m_pInstance->GetBattleQueueHelper();
    CCardContainer* pCards = CPlayer::m_pInstance->GetCardContainer();
    struct Case
    {
        std::vector<int> vecQueue;
        int nOwned;
        std::vector<bool> vecMarks;
    };
    // Marks are expected from the first free slot on: two queued cards mark slots 2, 3 and 4, even
    // with none owned. An empty queue marks only slot 0, and only once cards are owned. Each mark
    // list needs SLOT_COUNT entries.
    const Case cases[] = {
        // Owned cards only grow along the table.
        {{}, 0, {false, false, false, false, false}},        {{1, 2}, 0, {false, false, true, true, true}},
        {{}, 3, {true, false, false, false, false}},         {{1, 2}, 3, {false, false, true, true, true}},
        {{1, 2, 3}, 3, {false, false, false, false, false}},
    };
    for (const Case& c : cases)
    {
        pQueues->SetBattleQueue(pQueues->GetNowBattleQueueIndex(), c.vecQueue);
        // Starting from no cards this adds 100, 101 and 102; later rows find three and add
        // nothing. A failed add leaves the test, so the loop cannot spin on it.
        while (pCards->GetCardCount() < c.nOwned)
            ASSERT_NE(pCards->AddCard(100 + pCards->GetCardCount(), 1, 1, true, EAddCardSource_Default),
                      nullptr);
        // Redraws the marks on the panel that is already open, after both queue and cards are in
        // place.
        CGameLogicMgr::m_pInstance->GetMainSecondaryHelper()->PlayBattleSpecialEffect();
        for (int i = 0; i < CMainSecondaryUI::SLOT_COUNT; ++i)
            EXPECT_EQ(pHome->IsNotGoBattlePicShown(i), c.vecMarks[i])
                << c.vecQueue.size() << "/" << c.nOwned << " slot " << i;
    }
}
