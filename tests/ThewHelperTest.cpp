/*
 * Checks the countdown that restores stamina. BeginThewRestore starts it, OnFrameMove runs it
 * down, and each time it ends it adds a point and begins again at 300 seconds until the level's
 * maximum is reached. Entering the background stops it and keeps the remainder; returning to the
 * foreground works out the points earned meanwhile. The tests pass elapsed time and timestamps in
 * as arguments, so nothing waits, and they follow the posted events as well as the state.
 */
#include <gtest/gtest.h>

#include <climits>

#include "support/PlayerFixture.h"

#include "shop/ThewHelper.h"
#include "tables/ConfigInfo.h"
#include "tables/PlayerLevelParam.h"

// The stamina countdown: one point when it runs out, then the next countdown or the cap.

namespace
{
class ThewHelperTest : public testsupport::PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        // Level 5 allows 10 points. It is the only level record, which the missing-row test uses
        // by moving the player to level 6.
        AddRecord<PlayerLevelParam>(TABLE_PLAYER_LEVEL, 5)->SetMaxThew(10);
        Player().GetDynamicData()->SetCurLevel(5);
        Listen("Main_ThewEnough");
        Listen("Main_ThewAllRefresh");
    }

    CThewHelper& Thew() { return *Player().GetThewHelper(); }
    int Stamina() { return Player().GetDynamicData()->GetCurThew(); }
};
} // namespace

TEST_F(ThewHelperTest, CountdownAddsAPointThenRestartsOrStopsAtTheCap)
{
    Player().GetDynamicData()->SetCurThew(8);
    // Zero seconds starts no countdown.
    Thew().BeginThewRestore(0.0f);
    EXPECT_FALSE(Thew().IsRestoring());
    Thew().BeginThewRestore(2.5f);
    // The event carries whole seconds, rounded down: 2.5 is posted as 2, and the 1.5 left after
    // the next frame as 1.
    EXPECT_EQ(2, Posts("Main_ThewAllRefresh").back().GetInt());

    Thew().OnFrameMove(1.0f);
    EXPECT_EQ(1, Posts("Main_ThewAllRefresh").back().GetInt());
    EXPECT_EQ(1, Thew().GetSurplusTime());
    // Uses up the remaining 1.5 seconds. 9 is still below the maximum of 10, so a new countdown of
    // 300 seconds begins.
    Thew().OnFrameMove(1.5f);
    EXPECT_EQ(9, Stamina());
    EXPECT_TRUE(Thew().IsRestoring());
    EXPECT_FLOAT_EQ(300.0f, Thew().GetRestoreTime());
    EXPECT_EQ(300, Posts("Main_ThewAllRefresh").back().GetInt());

    Thew().OnFrameMove(300.0f);
    EXPECT_EQ(10, Stamina());
    EXPECT_FALSE(Thew().IsRestoring());
    EXPECT_EQ(1, PostCount("Main_ThewEnough"));
    Thew().OnFrameMove(300.0f);
    EXPECT_EQ(10, Stamina());
}

TEST_F(ThewHelperTest, FullStaminaOrAMissingLevelRowStopsTheCountdownWithoutAPoint)
{
    Player().GetDynamicData()->SetCurThew(10);
    Thew().BeginThewRestore(1.0f);
    Thew().OnFrameMove(5.0f);
    EXPECT_FALSE(Thew().IsRestoring());
    EXPECT_EQ(10, Stamina());

    Player().GetDynamicData()->SetCurThew(3);
    Player().GetDynamicData()->SetCurLevel(6);
    // Without a record for level 6 there is no maximum to compare with, so the countdown ends and
    // stamina stays at 3.
    Thew().BeginThewRestore(1.0f);
    Thew().OnFrameMove(5.0f);
    EXPECT_FALSE(Thew().IsRestoring());
    EXPECT_EQ(3, Stamina());
    EXPECT_EQ(0, PostCount("Main_ThewEnough"));
}

TEST_F(ThewHelperTest, ForegroundCatchesUpTheTimeAway)
{
    // A return in 2106 works as well as one today: the times are 64-bit.
    const int64_t T = 4300000000LL;
    struct Case
    {
        const char* szName;
        int nThew;
        float fLeft; // countdown running at the entry; 0 for none
        int64_t nAway;
        int nThewAfter;
        bool bRestoring;
        float fRestore;
        int nEnough;
    };
    // In the third case the first point comes after 120 of the 1000 seconds. The other 880 hold
    // two full countdowns of 300 and 280 seconds of a third, so stamina goes from 3 to 6 with 20
    // seconds left. In the fourth case the points at 120 and 420 seconds reach the maximum of 10
    // and the rest of the time is ignored.
    const Case cases[] = {
        {"left exceeds away", 3, 120.0f, 100, 3, true, 20.0f, 0},
        {"left equals away", 3, 120.0f, 120, 4, true, 300.0f, 0},
        {"1000 s away, 120 s left", 3, 120.0f, 1000, 6, true, 20.0f, 0},
        {"cap reached", 8, 120.0f, 1000, 10, false, 0.0f, 1},
        {"no countdown ran", 3, 0.0f, 1000, 3, false, 0.0f, 0},
    };
    for (const Case& c : cases)
    {
        Player().GetDynamicData()->SetCurThew(c.nThew);
        // Drops what the previous case left behind; the last case needs a helper with no
        // countdown.
        Thew().ClearThewParam();
        Thew().BeginThewRestore(c.fLeft);
        // Posts add up over the cases, so only the difference is compared.
        const int nEnough = PostCount("Main_ThewEnough");
        Thew().EnterBackgroundAt(T);
        EXPECT_TRUE(Thew().IsBackground()) << c.szName;
        EXPECT_FALSE(Thew().IsRestoring()) << c.szName;
        Thew().EnterForegroundAt(T + c.nAway);
        EXPECT_FALSE(Thew().IsBackground()) << c.szName;
        EXPECT_EQ(c.nThewAfter, Stamina()) << c.szName;
        EXPECT_EQ(c.bRestoring, Thew().IsRestoring()) << c.szName;
        EXPECT_FLOAT_EQ(c.fRestore, Thew().GetRestoreTime()) << c.szName;
        EXPECT_EQ(c.nEnough, PostCount("Main_ThewEnough") - nEnough) << c.szName;
        EXPECT_EQ(0, Thew().GetBackgroundTime()) << c.szName;
    }

    // Full stamina at the entry: the return reports it and starts nothing.
    Player().GetDynamicData()->SetCurThew(10);
    Thew().EnterBackgroundAt(T);
    Thew().EnterForegroundAt(T + 5000);
    EXPECT_EQ(10, Stamina());
    EXPECT_FALSE(Thew().IsRestoring());
    // A return without an entry does nothing.
    Player().GetDynamicData()->SetCurThew(3);
    Thew().EnterForegroundAt(T + 9000);
    EXPECT_EQ(3, Stamina());
}

TEST_F(ThewHelperTest, ASecondEntryKeepsTheFirstRemainderAndTakesTheLaterTime)
{
    Player().GetDynamicData()->SetCurThew(3);
    Thew().BeginThewRestore(120.0f);
    // This entry stops the countdown, so the second one finds none running and must not replace
    // the stored 120 seconds. The second does move the start to 1050, which leaves the first 50
    // seconds uncounted.
    Thew().EnterBackgroundAt(1000);
    Thew().EnterBackgroundAt(1050);
    Thew().EnterForegroundAt(1100); // 50 s away of 120 left
    EXPECT_EQ(3, Stamina());
    EXPECT_FLOAT_EQ(70.0f, Thew().GetRestoreTime());
}

TEST_F(ThewHelperTest, ServerStaminaStopsAtTheCeilingOrRestartsTheCountdown)
{
    // The ceiling of 9 is set below the level's maximum of 10, so the stop at 9 shows that server
    // values are held against this record.
    AddRecord<CConfigInfo>(TABLE_CONFIG, 163)->SetInfo("9");
    Thew().BeginThewRestore(50.0f);
    // The server's 200 seconds replace the 50 already running.
    Thew().ApplyServerThew(4, 200);
    EXPECT_EQ(4, Stamina());
    EXPECT_FLOAT_EQ(200.0f, Thew().GetRestoreTime());
    Thew().ApplyServerThew(9, 200);
    EXPECT_EQ(9, Stamina());
    EXPECT_FALSE(Thew().IsRestoring());
    EXPECT_EQ(1, PostCount("Main_ThewEnough"));
}

TEST_F(ThewHelperTest, SecondsBeyondTheIntRangeAreHeldAtIt)
{
    Player().GetDynamicData()->SetCurThew(8);
    // Three billion seconds exceed INT_MAX, and converting such a float to int is undefined in
    // C++, so the value has to be limited first.
    Thew().BeginThewRestore(3.0e9f);
    EXPECT_EQ(INT_MAX, Posts("Main_ThewAllRefresh").back().GetInt());
    EXPECT_EQ(INT_MAX, Thew().GetSurplusTime());
}
