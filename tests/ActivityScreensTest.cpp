/*
 * Fills tables, player and clock with known values, opens the activity panels, taps their widgets
 * and checks what they show and how many messages they queue. Helper() carries the state the
 * panels share, such as the current activity, the entries made and the ranking rows, while Tiles()
 * gives the sorted tiles. Whether an activity is open depends on the clock, so the time must be
 * set before a panel is shown or refreshed. The last test walks through the same panels, but feeds
 * them with replies passed to the registered message handlers.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/DungeonScreenFixture.h"
#include "support/TableRecords.h"
#include "support/UtcZone.h"

#include "engine/ListView.h"

#include "UI/dungeon/ActivityFuBenListItemUI.h"
#include "UI/dungeon/ActivityFubenListUI.h"
#include "UI/dungeon/ActivityListItemUI.h"
#include "UI/dungeon/ActivityOutItem.h"
#include "UI/dungeon/ActivityRankUI.h"
#include "UI/dungeon/ActivityUI.h"
#include "UI/shop/ThewNoEnoughUI.h"
#include "core/TimeMgr.h"
#include "dungeon/ActivityHelper.h"
#include "dungeon/ActivityHelperEx.h"
#include "game/GameNetMgr.h"
#include "game/Player.h"
#include "player/BattleQueue.h"
#include "player/CardContainer.h"
#include "social/FriendHelper.h"
#include "tables/ActivityData.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/FubenBase.h"
#include "tables/PlayerLevelParam.h"
#include "tables/TextConfig.h"

// The activity list, an activity's stage list and the ranking on the shipped layouts, on a
// clock set to Wednesday 15 May 2024 (UTC).

namespace
{
using testsupport::AddTableRecord;

// Midnight at the start of that day in Unix seconds, so hours and minutes can simply be added.
const unsigned long long WEDNESDAY = 1715731200ULL;

class ActivityScreensTest : public DungeonScreenFixture
{
protected:
    void SetUp() override
    {
        DungeonScreenFixture::SetUp();
        // Every test gets a new network manager; the last one takes both the handler registry and
        // the activity sender from it.
        CGameNetMgr::m_pInstance = new CGameNetMgr();
        // Layouts are assigned before any panel is shown. The layout name is not always the type
        // name: the two list item types drop the trailing "UI".
        for (const auto& screen : {std::make_pair(EUIType_ActivityUI, "ActivityUI"),
                                   std::make_pair(EUIType_ActivityOutItem, "ActivityOutItem"),
                                   std::make_pair(EUIType_ActivityFubenListUI, "ActivityFubenListUI"),
                                   std::make_pair(EUIType_ActivityFuBenListItemUI, "ActivityFuBenListItem"),
                                   std::make_pair(EUIType_ActivityRankUI, "ActivityRankUI"),
                                   std::make_pair(EUIType_ActivityListItemUI, "ActivityListItem"),
                                   std::make_pair(EUIType_FubenSwordUI, "FubenSwordUI"),
                                   std::make_pair(EUIType_ThewNoEnoughUI, "ThewNoEnoughUI")})
            UseLayout(screen.first, screen.second);
        MakeLevelFivePlayer();
        // This row supplies the colour of closed tiles, which the list test expects as (90, 91,
        // 92).
        AddTableRecord<CConfigInfo>(TABLE_CONFIG, 140)->SetInfo("90|91|92");
        // 13:10 lies inside a window that starts at 12 and outside one that starts at 18.
        SetClock(13, 10);
    }
    void TearDown() override
    {
        // The item templates are released through static calls, so they are not tied to a single
        // panel. They go before the base tear-down, and the next test starts without them.
        CActivityOutItem::ReleaseTemplate();
        CActivityListItemUI::ReleaseTemplate();
        CActivityFuBenListItemUI::ReleaseTemplate();
        DungeonScreenFixture::TearDown();
    }

    // Takes a time of that Wednesday: 13:10 adds 46800 + 600 = 47400 seconds to midnight.
    // UpdateTime follows the new offset so that the clock takes it over at once.
    static void SetClock(int nHour, int nMinute)
    {
        CTimeMgr* pClock = CGameLogicMgr::m_pInstance->GetTimeMgr();
        pClock->SetTimeOffset(WEDNESDAY + static_cast<unsigned long long>(nHour * 3600 + nMinute * 60));
        pClock->UpdateTime();
    }
    // An activity open on Wednesdays from each hour for two hours.
    static CActivityData* AddActivity(int nId, std::initializer_list<int> hours, int nNum = 3)
    {
        CActivityData* pActivity = AddTableRecord<CActivityData>(TABLE_ACTIVITY, nId);
        // 3 stands for Wednesday, the day the clock is set to; the activity would otherwise be
        // closed at every hour.
        pActivity->AddWeekday(3);
        for (int nHour : hours)
            pActivity->AddHour(nHour);
        // In minutes: an activity added with hour 12 is open from 12:00 to 14:00.
        pActivity->SetLasting(120);
        // The number of entries allowed, from which the stage list subtracts those already made.
        pActivity->SetNum(nNum);
        pActivity->SetDesc("activity " + std::to_string(nId));
        return pActivity;
    }
    static CFubenBase* AddStage(CActivityData* pActivity, int nStage, int nActivityType = 1)
    {
        CFubenBase* pStage = AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, nStage);
        pStage->SetSceneType(CPlayer::FUBEN_TYPE_ACTIVITY);
        pStage->SetActivityType(nActivityType);
        // The link goes both ways: the stage names its activity here, and AddFubenId below enters
        // the stage in the activity's own list.
        pStage->SetOwnerId(pActivity->GetId());
        pStage->SetName("stage " + std::to_string(nStage));
        pActivity->AddFubenId(nStage);
        return pStage;
    }
    static CActivityHelper& Helper() { return *CGameLogicMgr::m_pInstance->GetActivityHelper(); }
    static CActivityHelperEx& Tiles() { return *CGameLogicMgr::m_pInstance->GetActivityHelperEx(); }
    // ShowPanel takes no activity, so the id has to be in the helper before the panel opens. The
    // result can be null if the panel is not found, which is why a caller may assert on it first.
    CActivityFubenListUI* ShowStages(int nActivity)
    {
        Helper().m_nCurActivityId = nActivity;
        m_pUI->ShowPanel(EUIType_ActivityFubenListUI);
        return m_pUI->FindUI<CActivityFubenListUI>(EUIType_ActivityFubenListUI);
    }
    // Holds the time zone at UTC while a test runs, since the opening hours would otherwise shift
    // with the zone of the machine.
    testsupport::CUtcZone m_zone;
};

TEST_F(ActivityScreensTest, ListSortsOpenTilesFirstAndRefreshesOncePerMinute)
{
    // The closed activity has the lower id and is added first, so neither id order nor insertion
    // order would put the open one in front.
    AddActivity(1, {18});
    AddActivity(2, {12});
    m_pUI->ShowPanel(EUIType_ActivityUI);
    CActivityUI* pList = m_pUI->FindUI<CActivityUI>(EUIType_ActivityUI);
    ASSERT_NE(nullptr, pList);
    ASSERT_EQ(2, Tiles().GetVecItemSize());
    // Every activity is listed, the last id too; the open one first.
    CActivityOutItem* pOpen = Tiles().GetActivityOutItemAfterSort(0);
    CActivityOutItem* pClosed = Tiles().GetActivityOutItemAfterSort(1);
    EXPECT_EQ(2, pOpen->m_nActivityId);
    // The picture's user data tells a tap what to open: the activity id on an open tile, -1 on a
    // closed one.
    EXPECT_EQ(2, pOpen->GetPicture()->getIntUserData());
    EXPECT_EQ(engine::Color3B::WHITE, pOpen->GetRoot()->getColor());
    EXPECT_EQ(-1, pClosed->GetPicture()->getIntUserData());
    EXPECT_EQ(engine::Color3B(90, 91, 92), pClosed->GetRoot()->getColor());
    EXPECT_EQ(2u, pList->GetListView()->getItems().size());

    // The first frame only learns the minute, even when the window has closed since.
    SetClock(14, 0);
    Run(1);
    EXPECT_EQ(2, Tiles().GetActivityOutItemAfterSort(0)->GetPicture()->getIntUserData());
    // The minute now differs from the one remembered, so the tiles are worked out again. The
    // window from 12:00 ended after 120 minutes, at 14:00, so even the first tile is closed.
    SetClock(14, 1);
    Run(1);
    EXPECT_EQ(-1, Tiles().GetActivityOutItemAfterSort(0)->GetPicture()->getIntUserData());

    // A closed tile opens nothing; an open one opens its stage list.
    SetClock(13, 10);
    // Going to another panel and back shows the list afresh at 13:10, which opens activity 2 again
    // without waiting for a minute to change.
    m_pUI->ShowPanel(EUIType_FubenSwordUI);
    m_pUI->ShowPanel(EUIType_ActivityUI);
    Tap(Tiles().GetActivityOutItemAfterSort(1)->GetPicture());
    EXPECT_EQ(EUIType_ActivityUI, m_pUI->GetCurPanel());
    Tap(Tiles().GetActivityOutItemAfterSort(0)->GetPicture());
    EXPECT_EQ(EUIType_ActivityFubenListUI, m_pUI->GetCurPanel());
    EXPECT_EQ(2, Helper().m_nCurActivityId);
}

TEST_F(ActivityScreensTest, StageListShowsTenLowestStagesLocksAndTheRemainingEntries)
{
    CActivityData* pActivity = AddActivity(1, {12}, 2);
    // Eleven stages are added from the highest down, so the rows are right only if the list sorts
    // them, and 111 is the one that must drop out.
    for (int nStage = 111; nStage >= 101; --nStage)
        AddStage(pActivity, nStage);
    // 103 is the third lowest id and therefore row 2 below; its level 9 is more than the player
    // has.
    AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 103)->SetNeedLevel(9);
    pActivity->AddFubenId(99); // not in the stage table: takes no row
    // Two entries are allowed and three were made, so the footer shows 2 - 3 = -1: the difference
    // is not cut off at zero.
    Helper().SetGoActivityNum(1, 3);
    CActivityFubenListUI* pList = ShowStages(1);
    ASSERT_NE(nullptr, pList);
    // Ten rows and the footer.
    ASSERT_EQ(11u, pList->GetListView()->getItems().size());
    EXPECT_EQ(101, pList->GetRow(0)->GetFubenId());
    EXPECT_EQ(110, pList->GetRow(9)->GetFubenId());
    engine::Widget* pFooter = pList->GetFooter();
    EXPECT_EQ("-1", TextOf(pFooter->getWidgetChildByTag(CActivityFubenListUI::TAG_REMAIN)));
    EXPECT_EQ("activity 1", TextOf(pFooter->getWidgetChildByTag(CActivityFubenListUI::TAG_EXPLAIN)));
    EXPECT_TRUE(pFooter->getWidgetChildByTag(CActivityFubenListUI::TAG_RANK)->isVisible());
    // The ranking gets the first three stages as its tabs.
    CActivityRankUI* pRank = m_pUI->FindUI<CActivityRankUI>(EUIType_ActivityRankUI);
    // The ranking has not been opened in this test; showing the stage list is enough to hand it
    // stages 101, 102 and 103.
    ASSERT_NE(nullptr, pRank);
    EXPECT_EQ(103, pRank->GetRankFuBenId(2));

    // The locked stage shows its level and a dimmed fight button that does not react.
    engine::Widget* pLocked = pList->GetRow(2)->GetRootWidget();
    // The lock lies deeper in the row, so the search goes down the tree, whereas the footer texts
    // are direct children.
    engine::Widget* pLock =
        engine::Widget::seekWidgetByTag(pLocked, CActivityFuBenListItemUI::TAG_LEVEL_LOCK);
    EXPECT_TRUE(pLock->isVisible());
    EXPECT_EQ("level 9", TextOf(pLock));
    engine::Widget* pFight = engine::Widget::seekWidgetByTag(pLocked, CActivityFuBenListItemUI::TAG_FIGHT);
    // Brightness is just the look of the button; the touch flag is what keeps a tap from starting
    // a fight, so both are checked.
    EXPECT_FALSE(pFight->isBright());
    EXPECT_FALSE(pFight->isTouchEnabled());
    EXPECT_FALSE(engine::Widget::seekWidgetByTag(pList->GetRow(0)->GetRootWidget(),
                                                 CActivityFuBenListItemUI::TAG_LEVEL_LOCK)
                     ->isVisible());
}

TEST_F(ActivityScreensTest, RowsExpandOneAtATime)
{
    CActivityData* pActivity = AddActivity(1, {12});
    AddStage(pActivity, 101);
    AddStage(pActivity, 102);
    CActivityFubenListUI* pList = ShowStages(1);
    // Both helpers look the widget up by row number on each call, so they read the row as it is
    // after the latest tap.
    auto background = [&](int nRow)
    {
        return engine::Widget::seekWidgetByTag(pList->GetRow(nRow)->GetRootWidget(),
                                               CActivityFuBenListItemUI::TAG_BACKGROUND);
    };
    auto expanded = [&](int nRow)
    {
        return engine::Widget::seekWidgetByTag(pList->GetRow(nRow)->GetRootWidget(),
                                               CActivityFuBenListItemUI::TAG_INFO)
            ->isVisible();
    };
    // Height of a collapsed row, taken before the first tap. It also serves for row 1 at the end,
    // since collapsed rows are equally high.
    const float fClosed = pList->GetRow(0)->GetRootWidget()->getContentSize().height;
    Tap(background(0));
    EXPECT_EQ(101, pList->GetActiveFubenBaseID());
    EXPECT_TRUE(expanded(0));
    EXPECT_GT(pList->GetRow(0)->GetRootWidget()->getContentSize().height, fClosed);
    // Tapping another row moves the expansion there and folds the first row in the same step.
    Tap(background(1));
    EXPECT_EQ(102, pList->GetActiveFubenBaseID());
    EXPECT_FALSE(expanded(0));
    EXPECT_TRUE(expanded(1));
    // A tap on the row that is already open folds it, and -1 then means that no stage is active.
    Tap(background(1));
    EXPECT_EQ(-1, pList->GetActiveFubenBaseID());
    EXPECT_FALSE(expanded(1));
    EXPECT_EQ(fClosed, pList->GetRow(1)->GetRootWidget()->getContentSize().height);
}

TEST_F(ActivityScreensTest, FightButtonChecksLineUpEntriesLimitAndStaminaInOrder)
{
    CActivityData* pActivity = AddActivity(1, {12}, 2);
    CFubenBase* pStage = AddStage(pActivity, 101);
    // The stage costs 30 stamina, may be entered once and asks for a strength far above that of
    // the test line-up. Each check can thus be made to fail by itself.
    pStage->SetThew(30);
    pStage->SetNum(1);
    pStage->SetNeedSword(1000000);
    CActivityFubenListUI* pList = ShowStages(1);
    CActivityFuBenListItemUI* pRow = pList->GetRow(0);
    CFriendHelper* pFriends = CGameLogicMgr::m_pInstance->GetFriendHelper();
    auto fight = [&]
    { Tap(engine::Widget::seekWidgetByTag(pRow->GetRootWidget(), CActivityFuBenListItemUI::TAG_FIGHT)); };

    // Each refusal below would pass the checks before it.
    fight(); // an empty line-up
    FillLineUp(1);
    // Two of two entries are used, so the activity refuses although the line-up is now filled.
    Helper().SetGoActivityNum(1, 2);
    fight(); // the activity's entries used up
    // One entry is free again, so this attempt gets past the activity's count and stops at the
    // stage: entered once with a limit of 1.
    Helper().SetGoActivityNum(1, 1);
    CPlayer::m_pInstance->GetFubenMgr()->SetFubenBaseEnterNum(101, 1);
    fight(); // the stage's own daily limit
    // Stamina is short here as well, so the missing stamina panel shows that the earlier checks
    // ended the attempt first.
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_ThewNoEnoughUI));
    // Zero means no limit for the stage: it has been entered once, yet the attempt now gets as far
    // as the stamina check.
    pStage->SetNum(0);
    fight(); // stamina short
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_ThewNoEnoughUI));
    m_pUI->HidePanelDirect(EUIType_ThewNoEnoughUI);
    // None of the four refusals may leave a trace, neither a chosen stage nor a queued message.
    EXPECT_EQ(0, pFriends->GetFuBenId());
    EXPECT_EQ(0u, Queued());

    // Exactly the cost of the stage: 30 of 30 is enough.
    Numbers().SetSlot(CDynamicData::SLOT_THEW, 30);
    fight(); // a weak line-up gets the warning
    // The stage is already handed to the friend helper when the warning appears, but the request
    // waits, so the queue stays empty.
    EXPECT_EQ(101, pFriends->GetFuBenId());
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_FubenSwordUI));
    EXPECT_EQ(0u, Queued());
    m_pUI->HidePanelDirect(EUIType_FubenSwordUI);
    // With no strength asked for, the same tap skips the warning and sends the request.
    pStage->SetNeedSword(0);
    fight();
    EXPECT_EQ(2u, Queued()); // the link message and the helper list
}

TEST_F(ActivityScreensTest, RankingListsTheOwnRowThenRowsHidingEmptyCards)
{
    Helper().m_nSelfRank = 3;
    Helper().m_nSelfFirstValue = 12;
    // Tells the refresh how many of the helper's ranking rows to list; the rows themselves are
    // filled in place below.
    Helper().m_nRankNum = 2;
    CFinishActivityInfo* pRow = Helper().GetFinishActivityInfo(0);
    pRow->m_strName = "alice";
    pRow->m_nRank = 1;
    pRow->m_nFirstValue = 40;
    // Two of the five card places are filled, so the last three must be hidden in the row.
    pRow->m_nCardId[0] = 700;
    pRow->m_nCardId[1] = 701;
    // The cards also need rows in the card table, where the list item can look them up by id.
    AddTableRecord<CCardParam>(TABLE_CARD, 700);
    AddTableRecord<CCardParam>(TABLE_CARD, 701);
    Helper().GetFinishActivityInfo(1)->m_strName = "bob";
    m_pUI->ShowPanelDirect(EUIType_ActivityRankUI);
    // The rows are filled and the panel is open by now; the refresh puts the helper's data into
    // the panel's list.
    ASSERT_TRUE(Helper().RefreshActivityRankListData());
    CActivityRankUI* pRank = m_pUI->FindUI<CActivityRankUI>(EUIType_ActivityRankUI);
    // The player's own row comes first and is a panel of its own, followed by the two ranking
    // rows: 1 + 2 = 3.
    ASSERT_EQ(3u, pRank->GetListView()->getItems().size());
    EXPECT_EQ(pRank->GetInsertPanel(), pRank->GetListView()->getItems()[0]);
    EXPECT_EQ("3", TextOf(pRank->GetInsertPanel()->getWidgetChildByTag(CActivityRankUI::TAG_OWN_RANK)));
    engine::Widget* pFirst = Helper().GetActivityListItem(0)->GetRoot();
    EXPECT_EQ("alice", TextOf(pFirst->getWidgetChildByTag(CActivityListItemUI::TAG_NAME)));
    EXPECT_EQ("40", TextOf(pFirst->getWidgetChildByTag(CActivityListItemUI::TAG_FIRST)));
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(k < 2, pFirst->getWidgetChildByTag(CActivityListItemUI::TAG_FIRST_CARD + k)->isVisible())
            << k;

    // A second refresh lists the same rows again, not twice.
    ASSERT_TRUE(Helper().RefreshActivityRankListData());
    // The list is emptied before it is filled again; merely appending the two rows would give at
    // least five.
    EXPECT_EQ(3u, pRank->GetListView()->getItems().size());
    // Closing hides the ranking.
    Tap(pRank->GetRootWidget()->getWidgetChildByTag(CActivityRankUI::TAG_CLOSE));
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_ActivityRankUI));
}
} // namespace

#include "devserver/BodyBuilder.h"

#include "dungeon/ActivityHandle.h"
#include "dungeon/ActivitySend.h"

namespace
{
// The road from the activity request to the stage list's fight and the ranking over it, with
// the replies handed to the functions the activity handle registered.
TEST_F(ActivityScreensTest, RoadFromTheActivityRequestToTheRankingOverTheStageList)
{
    CActivityHandle handle;
    // Registration takes no argument, so the handle must know the table first. It is the table
    // that deliver reads from, which makes the test call the same functions a real reply would
    // reach.
    handle.SetHandleTable(CGameNetMgr::m_pInstance->GetMsgHandleDataMgr());
    handle.RegistAllSysTemHandle();
    auto deliver = [](unsigned short uId, const std::vector<unsigned char>& body)
    {
        // The handler wants a writable buffer, while the body is passed as const, so it gets a
        // copy that lives until the call returns.
        std::vector<unsigned char> bytes(body);
        HandleFun pReply = CGameNetMgr::m_pInstance->GetMsgHandleDataMgr()->GetSystemHandle(uId);
        // Stops before the call if nothing is registered under the message id, as a null function
        // cannot be called.
        ASSERT_NE(nullptr, pReply);
        pReply(uId, 0, 0, 0, bytes.data(), static_cast<unsigned short>(bytes.size()));
    };
    CActivityData* pActivity = AddActivity(2, {12});
    AddStage(pActivity, 902);
    AddStage(pActivity, 903, -1);
    // Needed for the fight button further down, which refuses an empty line-up.
    FillLineUp(1);

    ASSERT_TRUE(CGameNetMgr::m_pInstance->GetActivitySend()->SendActivityScore());
    EXPECT_EQ(2u, Queued()); // the link message and 231
    // One entry made at 12:30 today, and a best result of the timed stage.
    deliver(30200,
            testsupport::Body().I(1).Ints({2, 1}).U64(WEDNESDAY + 12 * 3600 + 1800).I(1).Ints({902, 4, 50}));
    // Nobody called ShowPanel: the reply itself brings up the activity list.
    ASSERT_EQ(EUIType_ActivityUI, m_pUI->GetCurPanel());
    ASSERT_EQ(1, Tiles().GetVecItemSize());
    // 12:30 lies between 12:00 and 14:00, so the entry belongs to the current window and still
    // counts.
    EXPECT_EQ(1, Helper().GetGoActivityNum(2)) << "an entry of the open window stays";

    Tap(Tiles().GetActivityOutItemAfterSort(0)->GetPicture());
    ASSERT_EQ(EUIType_ActivityFubenListUI, m_pUI->GetCurPanel());
    CActivityFubenListUI* pList = m_pUI->FindUI<CActivityFubenListUI>(EUIType_ActivityFubenListUI);
    // AddActivity allows 3 entries unless told otherwise, and one has been made: 3 - 1 = 2.
    EXPECT_EQ("2", TextOf(pList->GetFooter()->getWidgetChildByTag(CActivityFubenListUI::TAG_REMAIN)));
    EXPECT_TRUE(pList->GetFooter()->getWidgetChildByTag(CActivityFubenListUI::TAG_RANK)->isVisible());

    // The fight button asks for the helpers of the stage.
    Tap(engine::Widget::seekWidgetByTag(pList->GetRow(0)->GetRootWidget(),
                                        CActivityFuBenListItemUI::TAG_FIGHT));
    // The stage asks for no strength, so the tap leads straight to the request without the warning
    // panel.
    EXPECT_EQ(902, CGameLogicMgr::m_pInstance->GetFriendHelper()->GetFuBenId());
    // Another pair of messages joins the first two; the ranking request below brings the count to
    // 6 in the same way.
    EXPECT_EQ(4u, Queued());

    // The ranking button asks for the first stage's ranking; its reply shows over the list.
    Tap(pList->GetFooter()->getWidgetChildByTag(CActivityFubenListUI::TAG_RANK));
    EXPECT_EQ(6u, Queued());
    testsupport::Body ranking;
    // The body is a plain sequence without field names, so order and width of the values must
    // match what the handler reads.
    ranking.Ints({1, 9, 8, 1});
    ranking.Ints({700, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
        .Text("Ann")
        .Ints({5, 6, 0, 7})
        .U64(0)
        .I(0)
        .U64(0);
    deliver(30199, ranking);
    EXPECT_TRUE(m_pUI->IsVisible(EUIType_ActivityRankUI));
    // The ranking lies on top without becoming the current panel, so the stage list is still there
    // when it closes.
    EXPECT_EQ(EUIType_ActivityFubenListUI, m_pUI->GetCurPanel());
    CActivityRankUI* pRank = m_pUI->FindUI<CActivityRankUI>(EUIType_ActivityRankUI);
    // The own row and the one row of the reply.
    EXPECT_EQ(2u, pRank->GetListView()->getItems().size());
    // Tab 1 is the second stage of the activity; its activity type of -1 does not keep it out of
    // the ranking.
    EXPECT_EQ(903, pRank->GetRankFuBenId(1));

    // Back: the list forgets the activity and the activity list shows again.
    Tap(pList->GetRootWidget()->getWidgetChildByTag(CActivityFubenListUI::TAG_BACK));
    EXPECT_EQ(EUIType_ActivityUI, m_pUI->GetCurPanel());
    // 0 is the value for no chosen activity, so a later panel cannot pick up activity 2 by
    // mistake.
    EXPECT_EQ(0, Helper().m_nCurActivityId);
}
} // namespace
