/*
 * Opens the dungeon map and the stage list through the panel manager and checks what ends up on
 * the widgets: visibility, text, the user data a button carries, and how many messages are queued.
 * The fixture builds chapters and stages as table records and opens the screens, while the tests
 * vary records, stored stars and numeric slots. These live behind singletons such as the table
 * manager and the player, so records and slots have to be in place before a screen is shown or a
 * row is redrawn. User data and stage values hold an id where entry is possible and -1 where it is
 * not.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/DungeonScreenFixture.h"
#include "support/TableRecords.h"
#include "support/TempDir.h"

#include "engine/Button.h"
#include "engine/EventDispatcher.h"
#include "engine/ListView.h"
#include "engine/Text.h"

#include "Net/NetLogic.h"
#include "UI/dungeon/ActivityFubenListUI.h"
#include "UI/dungeon/FubenBaseListUI.h"
#include "UI/dungeon/FubenBaseUI.h"
#include "UI/dungeon/FubenUI.h"
#include "UI/shop/ThewNoEnoughUI.h"
#include "dungeon/FubenMgr.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/BattleQueue.h"
#include "player/CardContainer.h"
#include "social/FriendHelper.h"
#include "tables/CardParam.h"
#include "tables/FuBenType.h"
#include "tables/Fuben.h"
#include "tables/FubenBase.h"
#include "tables/PlayerLevelParam.h"
#include "tables/TextConfig.h"
#include "tables/ThewBuyParam.h"
#include "tables/UIConfig.h"

// The dungeon map and the stage list on the shipped layouts, for a level-5 player.

namespace
{
using testsupport::AddTableRecord;

class DungeonMapListTest : public DungeonScreenFixture
{
protected:
    void SetUp() override
    {
        // UseLayout, MakeLevelFivePlayer and Numbers come from the base fixture, so its set-up has
        // to run before the rest of this method.
        DungeonScreenFixture::SetUp();
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        for (const auto& screen : {std::make_pair(EUIType_FubenUI, "FubenUI"),
                                   std::make_pair(EUIType_FubenBaseListUI, "FubenBaseListUI"),
                                   std::make_pair(EUIType_FubenBaseListItem, "FubenBaseListItem"),
                                   std::make_pair(EUIType_FubenRewardItem, "FubenRewardItem"),
                                   std::make_pair(EUIType_FubenSwordUI, "FubenSwordUI"),
                                   std::make_pair(EUIType_ThewNoEnoughUI, "ThewNoEnoughUI")})
            UseLayout(screen.first, screen.second);
        MakeLevelFivePlayer();
        // Two tests lean on this 1. The button for several sweeps shows at VIP level 1 and is
        // hidden at 0, and the reset test supplies purchase row 1 for the current level and row 2
        // for the next.
        Numbers().SetSlot(CDynamicData::SLOT_VIP_LEVEL, 1);
        // The %d takes the number of runs, so three runs left read "sweep 3". Record 3 is a plain
        // prefix to which the remaining entries are appended, as in "left 1".
        AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, 123)->SetText("sweep %d");
        AddTableRecord<CTextConfig>(TABLE_TEXT_CONFIG, 3)->SetText("left ");
    }

    // A chapter of the dungeon type with one stage per id; front chapters as given.
    CFuben* AddChapter(int nType, int nChapter, std::initializer_list<int> stages,
                       std::initializer_list<int> fronts = {})
    {
        // The links run both ways by id: the stage names its owner chapter, the chapter lists the
        // stage, and the type row lists the chapter. Keep the three in step when adding a new kind
        // of record here.
        CFuben* pChapter = AddTableRecord<CFuben>(TABLE_FUBEN, nChapter);
        pChapter->SetDifficult(nType);
        pChapter->SetName("chapter " + std::to_string(nChapter));
        for (int nFront : fronts)
            pChapter->AddFrontFuben(nFront);
        for (int nStage : stages)
        {
            CFubenBase* pStage = AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage);
            pStage->SetOwnerId(nChapter);
            pStage->SetSceneType(1);
            pChapter->AddFubenBase(nStage);
            // One star entry of 3 goes in per stage, so a chapter with a single stage reads "3/3"
            // when it has full stars and "0/3" when untouched.
            pChapter->AddStars(3);
        }
        // Chapters of one type share a single row, so the row is created for the first chapter and
        // reused afterwards. The level lock test puts 21 chapters into type 3 this way.
        CFuBenType* pType = CTableDataMgr::m_pInstance->GetData<CFuBenType>(TABLE_FUBEN_TYPE, nType);
        if (pType == nullptr)
            pType = AddTableRecord<CFuBenType>(TABLE_FUBEN_TYPE, nType);
        pType->Insert(nChapter);
        return pChapter;
    }
    // Hands out the record held by the table itself, so a setter called on it takes effect for a
    // screen that is already open. The callers use the result without a null check; the id must
    // have gone through AddChapter first.
    static CFubenBase* StageOf(int nStage)
    {
        return CTableDataMgr::m_pInstance->GetData<CFubenBase>(TABLE_FUBEN_BASE, nStage);
    }

    CFubenMgr& Fuben() { return *CPlayer::m_pInstance->GetFubenMgr(); }
    // Standard output is captured while the panel opens because complaints about missing controls
    // are printed there. The capture is ended even if the caller wants no log, as gtest allows one
    // stdout capture at a time. The result can be null, which callers that care assert on.
    CFubenUI* ShowMap(std::string* pLog = nullptr)
    {
        testing::internal::CaptureStdout();
        m_pUI->ShowPanel(EUIType_FubenUI);
        const std::string strLog = testing::internal::GetCapturedStdout();
        if (pLog != nullptr)
            *pLog = strLog;
        return m_pUI->FindUI<CFubenUI>(EUIType_FubenUI);
    }
    CFubenBaseListUI* ShowList(int nChapter, std::string* pLog = nullptr)
    {
        // The list takes its chapter from this slot, so it is written before the panel opens.
        Numbers().SetSlot(CDynamicData::SLOT_CUR_MAP, nChapter);
        testing::internal::CaptureStdout();
        // Has to be read before ShowPanel, after which the list would be the current panel in both
        // cases.
        const bool bShown = m_pUI->GetCurPanel() == EUIType_FubenBaseListUI;
        m_pUI->ShowPanel(EUIType_FubenBaseListUI);
        const std::string strLog = testing::internal::GetCapturedStdout();
        if (pLog != nullptr)
            *pLog = strLog;
        CFubenBaseListUI* pList = m_pUI->FindUI<CFubenBaseListUI>(EUIType_FubenBaseListUI);
        // If the list was already the current panel, it is refreshed by hand so that a second
        // ShowList in one test picks up the new chapter. This happens after the capture has ended,
        // so its output is not part of the log.
        if (bShown && pList != nullptr)
            pList->OnShowPanel();
        return pList;
    }
};
} // namespace

// Chapter 1 has its stage passed, which opens chapter 2. Chapter 3 waits for chapter 2, which has
// no stars yet. With three chapters in the type, the fourth item has nothing to show and is
// hidden.
TEST_F(DungeonMapListTest, MapShowsPassedOpenAndLaterChapters)
{
    AddChapter(1, 1, {11});
    AddChapter(1, 2, {21}, {1});
    AddChapter(1, 3, {31}, {2});
    Fuben().SetFubenBaseStar(11, 3);
    // This slot selects the dungeon type whose chapters the map shows.
    Numbers().SetSlot(CDynamicData::SLOT_FIGHT_KIND, 1);
    std::string strLog;
    CFubenUI* pMap = ShowMap(&strLog);
    ASSERT_NE(nullptr, pMap);
    // The log is streamed into the failure message, so the complaint can be read without running
    // the test again.
    EXPECT_EQ(strLog.find("relating dialog control invalid"), std::string::npos) << strLog;

    const FubenItem& passed = pMap->GetItem(0);
    EXPECT_EQ(1, passed.m_pRoot->getIntUserData());
    EXPECT_TRUE(passed.m_pPassed->isVisible());
    EXPECT_EQ("3/3", TextOf(passed.m_pStar));
    const FubenItem& open = pMap->GetItem(1);
    EXPECT_EQ(2, open.m_pRoot->getIntUserData());
    EXPECT_TRUE(open.m_pOpen->isVisible());
    // An id other than -1 means the effect for a newly opened chapter is running.
    EXPECT_NE(-1, pMap->GetNewOpenEffectId());
    const FubenItem& later = pMap->GetItem(2);
    // A chapter out of reach is still drawn with its star count, but it carries -1 and takes no
    // touches.
    EXPECT_EQ(-1, later.m_pRoot->getIntUserData());
    EXPECT_FALSE(later.m_pRoot->isTouchEnabled());
    EXPECT_TRUE(later.m_pStar->isVisible());
    EXPECT_EQ("0/3", TextOf(later.m_pStar));
    EXPECT_FALSE(pMap->GetItem(3).m_pRoot->isVisible());
    // The jump flag takes the latest reachable chapter.
    EXPECT_EQ(2, Numbers().GetSlot(CDynamicData::SLOT_CUR_MAP));

    // A chapter opens its stage list with the map as back screen.
    Tap(open.m_pRoot);
    EXPECT_EQ(EUIType_FubenBaseListUI, m_pUI->GetCurPanel());
    EXPECT_EQ(44, Fuben().m_nBackUIType);
    EXPECT_EQ(2, Numbers().GetSlot(CDynamicData::SLOT_CUR_MAP));
    // The back button clears the jump flag; the map then keeps the chapter last opened.
    Numbers().SetSlot(CDynamicData::SLOT_CUR_MAP, 1);
    // The slot was moved to 1 just before so that the last check can tell the two outcomes apart.
    // With the jump flag still set, opening the map would put the slot back to 2, as it did the
    // first time.
    Tap(m_pUI->FindUI<CFubenBaseListUI>(EUIType_FubenBaseListUI)
            ->GetRootWidget()
            ->getWidgetChildByTag(2)
            ->getWidgetChildByTag(11));
    EXPECT_EQ(0, Fuben().m_bJumpToLatest);
    EXPECT_EQ(EUIType_FubenUI, m_pUI->GetCurPanel());
    EXPECT_EQ(1, Numbers().GetSlot(CDynamicData::SLOT_CUR_MAP));
}

// Covers three separate reasons for a chapter or tab to be closed or cut off: the player's level,
// an unpassed front chapter in another type, and the number of items the map has.
TEST_F(DungeonMapListTest, LevelLocksTabsAndTheTwentyItemLimit)
{
    AddChapter(1, 1, {11});
    AddChapter(1, 2, {21}, {1});
    AddChapter(1, 3, {31}, {1});
    // The player is level 5, so this need of 10 locks chapter 2 although its front chapter 1 is
    // passed.
    StageOf(21)->SetNeedLevel(10);
    Fuben().SetFubenBaseStar(11, 3);
    AddChapter(2, 50, {501}, {2});
    // Gives chapters 100 to 120, one more than the map takes. Item 19, the twentieth, must then
    // hold 100 + 19 = 119.
    for (int i = 0; i < 21; ++i)
        AddChapter(3, 100 + i, {1000 + i});
    Numbers().SetSlot(CDynamicData::SLOT_FIGHT_KIND, 1);
    CFubenUI* pMap = ShowMap();
    const FubenItem& locked = pMap->GetItem(1);
    EXPECT_EQ("level 10", TextOf(locked.m_pLevelLock));
    EXPECT_TRUE(locked.m_pLevelLock->isVisible());
    // The level text stands in for the star count, so the two are not shown together.
    EXPECT_FALSE(locked.m_pStar->isVisible());
    EXPECT_EQ(-1, locked.m_pRoot->getIntUserData());
    // The next chapter is judged by its own front chapters.
    EXPECT_EQ(3, pMap->GetItem(2).m_pRoot->getIntUserData());
    // The jump passes over the locked chapter 2 and lands on 3, the latest chapter that can be
    // entered.
    EXPECT_EQ(3, Numbers().GetSlot(CDynamicData::SLOT_CUR_MAP));

    // Type 2 needs the unpassed chapter 2: its tab is dark; type 3 is open.
    EXPECT_EQ(-1, pMap->GetTypeButton(2)->getIntUserData());
    EXPECT_FALSE(pMap->GetTypeButton(2)->isEnabled());
    EXPECT_FALSE(pMap->GetTypeButton(2)->isBright());
    EXPECT_EQ(3, pMap->GetTypeButton(3)->getIntUserData());
    // A tap on the dark tab has to leave the fight kind at 1. The tap on the open tab that follows
    // shows that the slot does change when it may.
    Tap(pMap->GetTypeButton(2));
    EXPECT_EQ(1, Numbers().GetSlot(CDynamicData::SLOT_FIGHT_KIND));
    Tap(pMap->GetTypeButton(3));
    EXPECT_EQ(3, Numbers().GetSlot(CDynamicData::SLOT_FIGHT_KIND));
    EXPECT_TRUE(pMap->GetItem(19).m_pRoot->isVisible());
    EXPECT_EQ(119, pMap->GetItem(19).m_pRoot->getIntUserData());

    // The star ranking request.
    Tap(pMap->GetRootWidget()->getWidgetChildByTag(2)->getWidgetChildByTag(1332));
    // One request puts two entries into the queue, the link message and the request itself, here
    // and in the tests below.
    EXPECT_EQ(2u, Queued());
}

// Eight passed chapters without front chapters make a list longer than the panel, so the scroll
// position depends on the chapter in the slot.
TEST_F(DungeonMapListTest, MapScrollsToTheCurrentChapter)
{
    for (int i = 0; i < 8; ++i)
        AddChapter(1, 1 + i, {10 + i});
    for (int i = 0; i < 8; ++i)
        Fuben().SetFubenBaseStar(10 + i, 3);
    // With the flag set the map would replace the 6 below by the latest reachable chapter, and the
    // position of item 5 would not be tested.
    Fuben().m_bJumpToLatest = 0;
    Numbers().SetSlot(CDynamicData::SLOT_FIGHT_KIND, 1);
    Numbers().SetSlot(CDynamicData::SLOT_CUR_MAP, 6); // item 5, at y = 550
    CFubenUI* pMap = ShowMap();
    // Inner height 1900, map panel 1600: 100 - (550 - 480) / 300 * 100.
    EXPECT_NEAR(76.667f, pMap->GetScrollPercent(), 0.01f);
    // No chapter has the id 0, so there is nothing to scroll to and the percentage is 100.
    // DisplayFubenByType redraws without opening the panel again.
    Numbers().SetSlot(CDynamicData::SLOT_CUR_MAP, 0);
    pMap->DisplayFubenByType(1);
    EXPECT_FLOAT_EQ(100.0f, pMap->GetScrollPercent());
}

// One star is enough for a stage to count as passed. Stages 1 and 2 are passed and 3 is the first
// that is not, which gives three rows with stage 3 as the target at index 2; stage 4 gets no row.
TEST_F(DungeonMapListTest, ListShowsPassedStagesAndTheFirstNotPassed)
{
    AddChapter(1, 1, {1, 2, 3, 4});
    Fuben().SetFubenBaseStar(1, 3);
    Fuben().SetFubenBaseStar(2, 1);
    // Stage 3 drops card 800 and item-less id 5 (drawn as equipment), and meets monsters 800
    // and 801, the second not a card.
    AddTableRecord<CCardParam>(TABLE_CARD, 800);
    // The drop goes into slot 2 and slot 1 is left unset, so the check further down also shows
    // that the drop widgets are filled from the front without a gap.
    StageOf(3)->SetCardDrop(800);
    StageOf(3)->SetDrop(2, 5);
    StageOf(3)->SetMonster(1, 800);
    StageOf(3)->SetMonster(2, 801);
    std::string strLog;
    CFubenBaseListUI* pList = ShowList(1, &strLog);
    ASSERT_NE(nullptr, pList);
    EXPECT_EQ(strLog.find("relating dialog control invalid"), std::string::npos) << strLog;
    EXPECT_EQ(3, pList->GetRowCount());
    EXPECT_EQ(2, pList->GetTargetIndex());
    EXPECT_TRUE(
        pList->GetRow(2)->GetRootWidget()->getWidgetChildByTag(CFubenBaseUI::TAG_NEW_ANCHOR)->isVisible());
    EXPECT_EQ(3, pList->GetRow(2)->GetStageValue());
    engine::Widget* pInfo = pList->GetRow(2)->GetRootWidget()->getWidgetChildByTag(CFubenBaseUI::TAG_INFO);
    std::string strShown;
    // Tags 6, 7 and 8 are the drop widgets, 64 and 63 the monster widgets. Monster 801 has no card
    // record, so its widget stays hidden.
    for (int nTag : {6, 7, 8, 64, 63})
        strShown += pInfo->getWidgetChildByTag(nTag)->isVisible() ? "1" : "0";
    EXPECT_EQ("11010", strShown); // two drops from the first slot on, one monster

    // Twelve passed stages would need twelve rows; the list stops at ten.
    AddChapter(1, 2, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31});
    for (int nStage = 20; nStage <= 31; ++nStage)
        Fuben().SetFubenBaseStar(nStage, 2);
    pList = ShowList(2);
    EXPECT_EQ(10, pList->GetRowCount());

    // A reachable stage above the player's level carries -1.
    AddChapter(1, 3, {40});
    StageOf(40)->SetNeedLevel(9);
    pList = ShowList(3);
    engine::Widget* pRoot = pList->GetRow(0)->GetRootWidget();
    // The row is still built for a level-locked stage. The fight button and the title carry the
    // same -1 as the row, where an enterable stage would put its own id.
    EXPECT_EQ(-1, pList->GetRow(0)->GetStageValue());
    EXPECT_EQ("level 9", TextOf(pRoot->getWidgetChildByTag(CFubenBaseUI::TAG_LEVEL_LOCK)));
    EXPECT_EQ(-1, pRoot->getWidgetChildByTag(CFubenBaseUI::TAG_FIGHT)->getIntUserData());
    EXPECT_EQ(-1, pRoot->getWidgetChildByTag(CFubenBaseUI::TAG_TITLE_1)->getIntUserData());
}

// Each case sets the daily limit, the entries used and the VIP level, then redraws the same row.
// With 10 and 7 there are 3 runs left, hence "sweep 3". A limit of 0 still allows entry and offers
// 5, while -1 allows none. At 3 of 3 the reset button takes over, and with one run left only the
// single sweep is offered.
TEST_F(DungeonMapListTest, SweepButtonsFollowTheLimitAndTheVipLevel)
{
    AddChapter(1, 1, {1});
    StageOf(1)->SetSweep(true);
    Fuben().SetFubenBaseStar(1, 3);
    CFubenBaseListUI* pList = ShowList(1);
    CFubenBaseUI* pRow = pList->GetRow(0);
    engine::Widget* pInfo = pRow->GetRootWidget()->getWidgetChildByTag(CFubenBaseUI::TAG_INFO);
    const struct
    {
        int nNum;
        int nEntered;
        int nVip;
        bool bPossible;
        const char* szSeveral; // "" when hidden
        bool bOnce;
        bool bReset;
    } cases[] = {
        {10, 7, 1, true, "sweep 3", true, false}, {0, 0, 1, true, "sweep 5", true, false},
        {10, 7, 0, true, "", true, false},        {-1, 0, 1, false, "", false, false},
        {3, 3, 1, false, "", false, true},        {3, 2, 1, true, "", true, false},
    };
    for (const auto& c : cases)
    {
        StageOf(1)->SetNum(c.nNum);
        Fuben().GetFubenBaseDataById(1)->nEnterNum = c.nEntered;
        Numbers().SetSlot(CDynamicData::SLOT_VIP_LEVEL, c.nVip);
        // The call both redraws the buttons and returns whether entry is possible, so it must come
        // before the widget checks.
        EXPECT_EQ(c.bPossible, pRow->ShowRemainTimes(1)) << c.nNum << "/" << c.nEntered;
        engine::Widget* pSeveral = pInfo->getWidgetChildByTag(CFubenBaseUI::TAG_SWEEP_SEVERAL);
        // A hidden button counts as "", whatever text it still holds from the case before.
        EXPECT_EQ(c.szSeveral, pSeveral->isVisible() ? TextOf(pSeveral) : std::string()) << c.nNum;
        EXPECT_EQ(c.bOnce, pInfo->getWidgetChildByTag(CFubenBaseUI::TAG_SWEEP_ONCE)->isVisible()) << c.nNum;
        // The reset button is checked for positive limits alone; the bReset column is not
        // evaluated for 0 and -1.
        if (c.nNum > 0)
        {
            EXPECT_EQ(c.bReset, pInfo->getWidgetChildByTag(CFubenBaseUI::TAG_RESET)->isVisible()) << c.nNum;
        }
    }
    // The remaining entries of the last case, in green.
    EXPECT_EQ("left 1", TextOf(pInfo->getWidgetChildByTag(CFubenBaseUI::TAG_REMAIN)));
}

// Walks SelectFuben through its refusals in order: the line-up, its cost against the leadership,
// the day's entries, the stamina. After these comes the sword dialog, and then the message. Each
// step repairs just the condition that stopped the one before.
TEST_F(DungeonMapListTest, FightButtonChecksInOrder)
{
    AddChapter(1, 1, {1});
    CFubenBase* pStage = StageOf(1);
    pStage->SetThew(6);
    pStage->SetNum(3);
    pStage->SetNeedSword(1000000);
    CFubenBaseListUI* pList = ShowList(1);
    CFubenBaseUI* pRow = pList->GetRow(0);
    EXPECT_EQ(1, pRow->GetRootWidget()->getWidgetChildByTag(CFubenBaseUI::TAG_FIGHT)->getIntUserData());
    auto fight = [pRow]() { pRow->SelectFuben(1); };
    CFriendHelper* pFriends = CGameLogicMgr::m_pInstance->GetFriendHelper();

    // Each refusal below would pass the next check.
    Numbers().SetSlot(CDynamicData::SLOT_THEW, 5);
    // Three entries against the limit of 3 set above use up the day.
    Fuben().SetFubenBaseEnterNum(1, 3);
    fight();        // an empty line-up
    FillLineUp(50); // above the leadership of 10
    fight();
    // Changing the cost on the card record is enough to bring the line-up below the leadership; it
    // is not filled again.
    CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, 700)->SetCost(1);
    fight(); // the day's entries used up
    // Stamina is short from the start, so a visible dialog here would mean that one of the three
    // tries got as far as the stamina check.
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_ThewNoEnoughUI));
    Fuben().ResetFubenBaseEnterNum();
    fight();
    ASSERT_NE(nullptr, m_pUI->FindUI<CThewNoEnoughUI>(EUIType_ThewNoEnoughUI));
    EXPECT_EQ(EDialogPromptType_BuyThew,
              m_pUI->FindUI<CThewNoEnoughUI>(EUIType_ThewNoEnoughUI)->GetDialogPromptType());
    m_pUI->HidePanelDirect(EUIType_ThewNoEnoughUI);
    // A refused try must leave no trace: no stage noted with the friend helper and nothing queued.
    EXPECT_EQ(0, pFriends->GetFuBenId());
    EXPECT_EQ(0u, Queued());

    // A value equal to the cost passes, so the limit is inclusive.
    Numbers().SetSlot(CDynamicData::SLOT_THEW, 6); // exactly the cost
    fight();
    // The stage is noted before the sword dialog is answered, but nothing is queued until its
    // button 30 is tapped.
    EXPECT_EQ(1, pFriends->GetFuBenId());
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_FubenSwordUI));
    EXPECT_EQ(0u, Queued());
    Tap(m_pUI->GetUI(EUIType_FubenSwordUI)->GetRootWidget()->getWidgetChildByTag(30));
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_FubenSwordUI));
    EXPECT_EQ(2u, Queued()); // the link message and 127
    // Without a sword requirement the same call sends straight away, which adds two more entries
    // to the queue.
    pStage->SetNeedSword(0);
    fight();
    EXPECT_EQ(4u, Queued());
}

// The mode depends on the resets bought and on the purchase rows. With 0 of 2 bought, a reset is
// offered. With 2 of 2, it depends on whether a row for the next VIP level exists.
TEST_F(DungeonMapListTest, ResetButtonPicksTheDialogMode)
{
    AddChapter(1, 1, {1});
    StageOf(1)->SetNum(3);
    Fuben().SetFubenBaseStar(1, 1);
    Fuben().SetFubenBaseEnterNum(1, 3);
    Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, 1);
    AddTableRecord<CThewBuyParam>(TABLE_BUY_THEW, 1)->SetSceneReset(2);
    CFubenBaseListUI* pList = ShowList(1);
    engine::Widget* pReset = pList->GetRow(0)
                                 ->GetRootWidget()
                                 ->getWidgetChildByTag(CFubenBaseUI::TAG_INFO)
                                 ->getWidgetChildByTag(CFubenBaseUI::TAG_RESET);
    pList->GetRow(0)->SetUISize(true);
    // Looks the dialog up on each call, after the tap that is expected to have opened it.
    auto mode = [this]()
    { return m_pUI->FindUI<CThewNoEnoughUI>(EUIType_ThewNoEnoughUI)->GetDialogPromptType(); };
    Tap(pReset);
    EXPECT_EQ(EDialogPromptType_BuyReset, mode());
    Numbers().SetSlot(CDynamicData::SLOT_FUBEN_RESET_BUY, 2);
    Tap(pReset);
    EXPECT_EQ(EDialogPromptType_ResetUsedUpTop, mode());
    // The record is added without values, since its mere presence turns the answer from "top
    // level" to "a higher level allows more".
    AddTableRecord<CThewBuyParam>(TABLE_BUY_THEW, 2);
    Tap(pReset);
    EXPECT_EQ(EDialogPromptType_ResetUsedUpVip, mode());
}

// MopUpProcess takes only the number of runs. The stage comes from shared state, so the list's
// active stage and the current stage slot are set together before it is called.
TEST_F(DungeonMapListTest, SweepRefusals)
{
    AddChapter(1, 1, {1});
    AddChapter(1, 2, {2}, {3});
    AddChapter(1, 3, {3});
    CFubenBase* pStage = StageOf(1);
    pStage->SetSweep(true);
    pStage->SetThew(6);
    pStage->SetNum(10);
    Fuben().SetFubenBaseStar(1, 3);
    // Stage 2 gets full stars although its chapter waits for chapter 3, so missing stars cannot be
    // what refuses it at the end.
    Fuben().SetFubenBaseStar(2, 3);
    CFubenBaseListUI* pList = ShowList(1);
    CFubenBaseUI* pRow = pList->GetRow(0);
    pList->SetActiveFubenBaseID(1, false);
    Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, 1);

    pStage->SetNeedLevel(9); // above the player's level
    pRow->MopUpProcess(1);
    // Put back so that the level no longer hides the checks that follow.
    pStage->SetNeedLevel(0);
    Numbers().SetSlot(CDynamicData::SLOT_THEW, 17); // three runs need 18
    pRow->MopUpProcess(3);
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_ThewNoEnoughUI));
    m_pUI->HidePanelDirect(EUIType_ThewNoEnoughUI);
    // Exactly 3 x 6, so stamina no longer stands in the way and the refusal below comes from the
    // limit: 8 + 3 is 11, above 10.
    Numbers().SetSlot(CDynamicData::SLOT_THEW, 18);
    Fuben().GetFubenBaseDataById(1)->nEnterNum = 8; // 3 more would pass the limit
    pRow->MopUpProcess(3);
    pRow->MopUpProcess(0);
    EXPECT_EQ(0u, Queued());
    // 8 + 2 is exactly the limit of 10 and still goes through.
    pRow->MopUpProcess(2);
    EXPECT_EQ(2u, Queued()); // the link message and 89

    // A stage of a chapter that is not open yet.
    pList->SetActiveFubenBaseID(2, false);
    Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, 2);
    StageOf(2)->SetSweep(true);
    pRow->MopUpProcess(1);
    EXPECT_EQ(2u, Queued());
}

// Stage 50 belongs to the dungeon and 51 to an activity, yet both are rows of one list. A tap on a
// title opens or closes its row, but the open activity stage is kept by the activity list and not
// by the stage list.
TEST_F(DungeonMapListTest, ActivityStageTitleTogglesTheActivityListsOpenStage)
{
    AddChapter(1, 5, {50, 51});
    Fuben().SetFubenBaseStar(50, 3);
    StageOf(51)->SetSceneType(CPlayer::FUBEN_TYPE_ACTIVITY);
    CFubenBaseListUI* pList = ShowList(5);
    ASSERT_NE(nullptr, pList);
    // Asserted rather than expected because the helpers below index rows 0 and 1 directly.
    ASSERT_EQ(2, pList->GetRowCount());
    auto ctrl = [&](int nRow, int nTag)
    { return pList->GetRow(nRow)->GetRootWidget()->getWidgetChildByTag(nTag); };
    auto open = [&](int nRow) { return ctrl(nRow, CFubenBaseUI::TAG_INFO)->isVisible(); };
    ASSERT_EQ(51, ctrl(1, CFubenBaseUI::TAG_TITLE_1)->getIntUserData());

    // Without the activity list the activity stage's title does nothing.
    Tap(ctrl(0, CFubenBaseUI::TAG_TITLE_1));
    // Sets the baseline that the later checks compare with: 50 stays the stage list's open stage
    // throughout.
    ASSERT_EQ(50, pList->GetActiveFubenBaseID());
    Tap(ctrl(1, CFubenBaseUI::TAG_TITLE_1));
    EXPECT_FALSE(open(1));

    UseLayout(EUIType_ActivityFubenListUI, "Panel");
    // The activity list is created but not made the current panel; its existence is enough for the
    // title to work.
    CActivityFubenListUI* pActivity = m_pUI->CreateActivityFubenListUI();
    ASSERT_NE(nullptr, pActivity);
    Tap(ctrl(1, CFubenBaseUI::TAG_TITLE_1));
    EXPECT_EQ(51, pActivity->GetActiveFubenBaseID());
    EXPECT_TRUE(open(1));
    // The stage list's own open stage and the current stage stay with the dungeon stage.
    EXPECT_EQ(50, pList->GetActiveFubenBaseID());
    EXPECT_EQ(50, Numbers().GetSlot(CDynamicData::SLOT_CUR_FUBEN));
    EXPECT_TRUE(open(0));

    // The second tap on the same title closes the row again and resets the kept id to -1.
    Tap(ctrl(1, CFubenBaseUI::TAG_TITLE_1));
    EXPECT_EQ(-1, pActivity->GetActiveFubenBaseID());
    EXPECT_FALSE(open(1));
}
