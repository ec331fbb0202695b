#include <gtest/gtest.h>

#include <climits>

#include "support/PlayerFixture.h"

#include "shop/ThewHelper.h"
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
    Thew().BeginThewRestore(0.0f);
    EXPECT_FALSE(Thew().IsRestoring());
    Thew().BeginThewRestore(2.5f);
    EXPECT_EQ(2, Posts("Main_ThewAllRefresh").back().GetInt());

    Thew().OnFrameMove(1.0f);
    EXPECT_EQ(1, Posts("Main_ThewAllRefresh").back().GetInt());
    EXPECT_EQ(1, Thew().GetSurplusTime());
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
    Thew().BeginThewRestore(1.0f);
    Thew().OnFrameMove(5.0f);
    EXPECT_FALSE(Thew().IsRestoring());
    EXPECT_EQ(3, Stamina());
    EXPECT_EQ(0, PostCount("Main_ThewEnough"));
}

TEST_F(ThewHelperTest, SecondsBeyondTheIntRangeAreHeldAtIt)
{
    Player().GetDynamicData()->SetCurThew(8);
    Thew().BeginThewRestore(3.0e9f);
    EXPECT_EQ(INT_MAX, Posts("Main_ThewAllRefresh").back().GetInt());
    EXPECT_EQ(INT_MAX, Thew().GetSurplusTime());
}
