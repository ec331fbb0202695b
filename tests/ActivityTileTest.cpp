/*
 * Checks what an activity tile shows and how tiles are ordered when the game clock is set to
 * chosen moments of one week. The fixture supplies the text fragments and the player's level,
 * SetClock moves the time, and CActivityUI::EvaluateActivity turns a record into a tile state. The
 * evaluation also writes to the activity helper, where it can reset the count of entries, so the
 * clock and the last entry have to be set before it is called. The remaining tests cover the sort
 * rule, the tint numbers and the best result kept by the helper.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/PlayerFixture.h"
#include "support/TableRecords.h"

#include "UI/dungeon/ActivityOutItem.h"
#include "UI/dungeon/ActivityUI.h"
#include "core/TimeMgr.h"
#include "dungeon/ActivityHelper.h"
#include "dungeon/ActivityHelperEx.h"
#include "game/GameLogicMgr.h"
#include "tables/ActivityData.h"
#include "tables/ConfigInfo.h"
#include "tables/FubenBase.h"
#include "tables/TextConfig.h"

namespace
{
using testsupport::PlayerTest;

// Midnight (UTC) of days in May 2024.
const unsigned long long MONDAY = 1715558400ULL; // 13 May
const unsigned long long WEDNESDAY = MONDAY + 2 * 86400;
const unsigned long long SATURDAY = MONDAY + 5 * 86400;
const unsigned long long SUNDAY = MONDAY + 6 * 86400;

// Gives the second at which the hour and minute fall on a day that starts at uDay: At(WEDNESDAY,
// 10, 20) is WEDNESDAY + 36000 + 1200.
unsigned long long At(unsigned long long uDay, int nHour, int nMinute)
{
    return uDay + static_cast<unsigned long long>(nHour) * 3600 +
           static_cast<unsigned long long>(nMinute) * 60;
}

class ActivityTileTest : public PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        // The expected strings are put together from these pieces: text 17, the number and text 19
        // make "in 13h". Changing a text here changes the expectations of the tests.
        const std::pair<int, const char*> texts[] = {{6, "closed"},    {16, "open"}, {17, "in "},
                                                     {18, "left "},    {19, "h"},    {20, "m"},
                                                     {23, "level %d"}, {35, "d"}};
        for (const auto& text : texts)
            AddRecord<CTextConfig>(TABLE_TEXT_CONFIG, text.first)->SetText(text.second);
        // Below the level 30 that the stage of the level test asks for.
        Player().GetDynamicData()->SetCurLevel(20);
    }

    // Puts an activity into the activity table and returns it for further changes. fLasting is in
    // minutes, counted from each start hour.
    CActivityData* AddActivity(int nId, std::vector<int> vDays, std::vector<int> vHours, float fLasting)
    {
        CActivityData* pActivity = AddRecord<CActivityData>(TABLE_ACTIVITY, nId);
        for (int nDay : vDays)
            pActivity->AddWeekday(nDay);
        for (int nHour : vHours)
            pActivity->AddHour(nHour);
        pActivity->SetLasting(fLasting);
        return pActivity;
    }

    // Makes the game clock read uTime exactly; the entry test compares recorded times with it to
    // the second.
    static void SetClock(unsigned long long uTime)
    {
        CTimeMgr* pClock = CGameLogicMgr::m_pInstance->GetTimeMgr();
        pClock->SetTimeOffset(uTime);
        pClock->UpdateTime();
    }
    static CActivityHelper& Helper() { return *CGameLogicMgr::m_pInstance->GetActivityHelper(); }
};

TEST_F(ActivityTileTest, WindowsAndWaitsFollowTheClock)
{
    // uKey is the shown amount in seconds, not the exact distance: "in 13h" goes with 13 * 3600
    // even at 10:20, when midnight is 13 hours 40 minutes away.
    struct SCase
    {
        const char* szWhat;
        std::vector<int> vDays;
        std::vector<int> vHours;
        float fLasting;
        unsigned long long uNow;
        bool bInWindow;
        const char* szOpening;
        const char* szTime;
        unsigned long long uKey;
    };
    // The end of a window is exclusive: 90 minutes from 20:00 still leave 1 minute at 21:29 and
    // are closed at 21:30. Between two windows the wait runs to the next start, so 17:20 gives 40
    // minutes to 18:00. Longer waits go by weekday: Saturday to Monday is 2 days, and a single
    // weekday whose window has passed comes round in 7. From Sunday to Monday the wait is given in
    // hours.
    const SCase cases[] = {
        {"no start hour, open tomorrow too",
         {3, 4},
         {},
         60,
         At(WEDNESDAY, 10, 20),
         false,
         "closed",
         "in 13h",
         13 * 3600},
        {"open on this weekday alone",
         {3},
         {12},
         60,
         At(WEDNESDAY, 15, 0),
         false,
         "closed",
         "in 7d",
         7 * 86400},
        {"90 minutes from 20, at 20:00",
         {3},
         {20},
         90,
         At(WEDNESDAY, 20, 0),
         true,
         "open",
         "left 90m",
         90 * 60},
        {"90 minutes from 20, at 21:29", {3}, {20}, 90, At(WEDNESDAY, 21, 29), true, "open", "left 1m", 60},
        {"90 minutes from 20, at 21:30",
         {3, 4},
         {20},
         90,
         At(WEDNESDAY, 21, 30),
         false,
         "closed",
         "in 23h",
         23 * 3600},
        {"windows 12 and 18, at 13:10",
         {3},
         {12, 18},
         120,
         At(WEDNESDAY, 13, 10),
         true,
         "open",
         "left 50m",
         50 * 60},
        {"windows 12 and 18, at 15:00",
         {3},
         {12, 18},
         120,
         At(WEDNESDAY, 15, 0),
         false,
         "closed",
         "in 3h",
         10800},
        {"windows 12 and 18, at 17:20",
         {3},
         {12, 18},
         120,
         At(WEDNESDAY, 17, 20),
         false,
         "closed",
         "in 40m",
         40 * 60},
        {"a three-hour window, an hour in",
         {3},
         {12},
         180,
         At(WEDNESDAY, 13, 0),
         true,
         "open",
         "left 2h",
         7200},
        {"Monday only, on Saturday", {1}, {12}, 60, At(SATURDAY, 10, 0), false, "closed", "in 2d", 172800},
        {"Monday only, on Sunday", {1}, {12}, 60, At(SUNDAY, 10, 0), false, "closed", "in 13h", 13 * 3600},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        // A record outside the activity table is enough, as the evaluation receives it by
        // reference.
        CActivityData activity;
        for (int nDay : c.vDays)
            activity.AddWeekday(nDay);
        for (int nHour : c.vHours)
            activity.AddHour(nHour);
        activity.SetLasting(c.fLasting);
        SetClock(c.uNow);
        const SActivityTileState tile = CActivityUI::EvaluateActivity(1, activity);
        EXPECT_EQ(c.bInWindow, tile.bInWindow);
        EXPECT_EQ(c.szOpening, tile.strOpening);
        EXPECT_EQ(c.szTime, tile.strTime);
        EXPECT_EQ(c.uKey, tile.uKey);
    }
}

TEST_F(ActivityTileTest, AnOpenWindowAboveThePlayersLevelShowsTheLevel)
{
    // The window from 12 to 14 is open at 12:30, but stage 700 needs level 30 and the player has
    // 20. bInWindow stays true and only the text changes, so callers must check bLevelAllows as
    // well.
    CActivityData* pActivity = AddActivity(2, {3}, {12}, 120);
    pActivity->AddFubenId(700);
    AddStage(700)->SetNeedLevel(30);
    SetClock(At(WEDNESDAY, 12, 30));
    const SActivityTileState tile = CActivityUI::EvaluateActivity(2, *pActivity);
    EXPECT_TRUE(tile.bInWindow);
    EXPECT_FALSE(tile.bLevelAllows);
    EXPECT_EQ("level 30", tile.strOpening);
}

TEST_F(ActivityTileTest, EntriesCountOnlyInTheWindowTheEvaluationStopsAt)
{
    const CActivityData* pActivity = AddActivity(3, {3}, {12, 18}, 120);
    struct SCase
    {
        const char* szWhat;
        unsigned long long uEntry;
        unsigned long long uNow;
        int nCount;
    };
    // The windows run from 12 to 14 and from 18 to 20. At 15:00 the evaluation stops at the
    // evening window, so an entry at 12:30 is older than it and the count falls to 0. At 21:00 no
    // window is left to stop at and the count stays 2.
    const SCase cases[] = {
        {"an entry of an earlier day", At(WEDNESDAY, 12, 30) - 86400, At(WEDNESDAY, 13, 10), 0},
        {"an entry of this window", At(WEDNESDAY, 12, 30), At(WEDNESDAY, 13, 10), 2},
        {"an entry of the earlier window, before the next", At(WEDNESDAY, 12, 30), At(WEDNESDAY, 15, 0), 0},
        // The passed window from 12 to 14 no longer judges an entry of the evening's.
        {"an entry of the second window", At(WEDNESDAY, 18, 30), At(WEDNESDAY, 19, 0), 2},
        {"every window passed", At(WEDNESDAY, 18, 30), At(WEDNESDAY, 21, 0), 2},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        Helper().SetGoActivityInfo(3, GoActivityNum{2, c.uEntry});
        SetClock(c.uNow);
        // The tile itself is not needed here; the call is made for what it does to the helper's
        // entry record.
        CActivityUI::EvaluateActivity(3, *pActivity);
        EXPECT_EQ(c.nCount, Helper().GetGoActivityNum(3));
        // A reset also moves the entry time to the current time; otherwise the recorded entry is
        // untouched.
        EXPECT_EQ(c.nCount == 0 ? c.uNow : c.uEntry, Helper().GetGoActivityTime(3));
    }
    // Without a last entry the count starts at the first refresh.
    Helper().ClearActivityInfo();
    // Sets a count without a time, after the clearing has removed the time left by the last case.
    Helper().SetGoActivityNum(3, 1);
    SetClock(At(WEDNESDAY, 13, 0));
    CActivityUI::EvaluateActivity(3, *pActivity);
    EXPECT_EQ(1, Helper().GetGoActivityNum(3));
    EXPECT_EQ(At(WEDNESDAY, 13, 0), Helper().GetGoActivityTime(3));
}

TEST_F(ActivityTileTest, TilesSortOpenFirstThenByKeyThenByIdAndClosedOnesTakeTheTint)
{
    struct SFields
    {
        int nInWindow;
        unsigned long long uKey;
        int nId;
    };
    // Open tiles come first as 4, 5, 2 with keys 300, 300, 600, then the closed ones as 0, 3, 1
    // with keys 60, 60, 3600. Equal keys fall back to the smaller id, which fixes the order even
    // though std::sort is not stable.
    const SFields fields[] = {{0, 3600, 1}, {1, 600, 2}, {0, 60, 3}, {1, 300, 4}, {0, 60, 0}, {1, 300, 5}};
    std::vector<CActivityOutItem*> vItems;
    for (const SFields& f : fields)
    {
        CActivityOutItem* pItem = new CActivityOutItem();
        pItem->m_nInWindow = f.nInWindow;
        pItem->m_uKey = f.uKey;
        pItem->m_nActivityId = f.nId;
        vItems.push_back(pItem);
    }
    std::sort(vItems.begin(), vItems.end(), &CActivityHelperEx::SortActivityRule);
    std::vector<int> vOrder;
    for (CActivityOutItem* pItem : vItems)
    {
        vOrder.push_back(pItem->m_nActivityId);
        // The id is read before the release, since the item may be gone afterwards.
        pItem->release();
    }
    EXPECT_EQ((std::vector<int>{4, 5, 2, 0, 3, 1}), vOrder);

    // The tint numbers come from config record 140 by position; a position outside its three
    // elements gives 0.
    AddRecord<CConfigInfo>(TABLE_CONFIG, 140)->SetInfo("100|110|120");
    CActivityHelperEx& ex = *CGameLogicMgr::m_pInstance->GetActivityHelperEx();
    EXPECT_EQ(100, ex.GetColor(0));
    EXPECT_EQ(120, ex.GetColor(2));
    EXPECT_EQ(0, ex.GetColor(3));
    EXPECT_EQ(0, ex.GetColor(-1));
    // There are item places for indexes 0 to 19; index 20 is the first without one.
    EXPECT_NE(nullptr, ex.GetActivityOutItem(19));
    EXPECT_EQ(nullptr, ex.GetActivityOutItem(20));
}

TEST_F(ActivityTileTest, BestResultTakesMoreRoundsOrTheSameRoundsInLessTime)
{
    struct SCase
    {
        const char* szWhat;
        ActivityScore result;
        bool bNewBest;
        ActivityScore best;
    };
    // The cases build on each other, as each result is compared with the best that the earlier
    // ones left for stage 500. The first result is stored without counting as a new best, and a
    // time of 0 replaces the stored 60 without raising the flag either.
    const SCase cases[] = {
        {"the first, without rounds", {0, 50}, false, {0, 50}},
        {"higher", {3, 80}, true, {3, 80}},
        {"same rounds, shorter", {3, 60}, true, {3, 60}},
        {"same rounds, longer", {3, 70}, false, {3, 60}},
        {"fewer rounds", {2, 10}, false, {3, 60}},
        {"same rounds in no time", {3, 0}, false, {3, 0}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        // Cleared by hand so that a flag raised by an earlier case can't pass for this one's.
        Helper().m_bNewBest = false;
        Helper().UpDataActivityScore(500, c.result);
        EXPECT_EQ(c.bNewBest, Helper().m_bNewBest);
        EXPECT_EQ(c.best.nScore, Helper().GetActivityScore(500)->nScore);
        EXPECT_EQ(c.best.nTime, Helper().GetActivityScore(500)->nTime);
    }
}
} // namespace
