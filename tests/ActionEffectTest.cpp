/*
 * Plays effects on a single node, moves simulated time forward and compares the node's properties
 * before, during and after each effect's delay. SetUp hangs a fresh node under the fixture's
 * parent, tests start effects through Play or EffectMgr(), and Run(seconds) advances the frames
 * that drive them. Ends reported by the effects are collected in m_watcher, so a test can count
 * them. Values in mid-flight are compared with a margin because they depend on where a frame
 * falls, while final values are compared exactly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "support/EffectFixture.h"

#include "engine/ActionInterval.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

#include "UI/framework/BezierMoveEffect.h"
#include "UI/framework/ColorEffect.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/FadeEffect.h"
#include "UI/framework/MoveEffect.h"
#include "UI/framework/RotateEffect.h"
#include "UI/framework/ScaleEffect.h"
#include "UI/framework/Shake.h"
#include "UI/framework/ShakeEffect.h"
#include "UI/framework/SkewEffect.h"

namespace
{

using testsupport::CEffectWatcher;

class ActionEffectTest : public testsupport::EffectFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because m_pParent, which belongs to the fixture, is used
        // right after it.
        EffectFixture::SetUp();
        m_pNode = engine::Node::create();
        m_pParent->addChild(m_pNode);
    }

    // Child of m_pParent; the tests use the pointer without deleting it.
    engine::Node* m_pNode = nullptr;
};

TEST_F(ActionEffectTest, AFadeWithAStartOpacityLeavesTheNodeAloneUntilItsDelayEnds)
{
    // 128 differs from both ends of the fade, 0 and 255, so an early write of the start opacity
    // would be noticed.
    m_pNode->setOpacity(128);
    Play(new CFadeEffect(m_pNode, 0, 255, 0.5f, 1.0f, false));
    Run(0.98);
    EXPECT_EQ(128, m_pNode->getOpacity()) << "the delay is not over";
    // Total 1.04 s: about 0.04 s into a 0.5 s fade, which gives an opacity near 255 * 0.04 / 0.5 =
    // 20. The limit of 60 leaves room for a few frames.
    Run(0.06);
    EXPECT_LT(m_pNode->getOpacity(), 60) << "set to 0 when the delay ended, then fading in";
    EXPECT_TRUE(m_watcher.m_vecEnds.empty());
    Run(0.5);
    EXPECT_EQ(255, m_pNode->getOpacity());
    ASSERT_EQ(1u, m_watcher.m_vecEnds.size());
    EXPECT_NEAR(1.5, m_watcher.m_vecEndTimes[0], 0.06);
}

TEST_F(ActionEffectTest, AMoveStartsFromItsStartPointOrFromWhereTheNodeIsWhenTheDelayEnds)
{
    // Without a start point the move begins at x = 50, where the node has been put during the
    // delay, so halfway to 150 is 100. With one it begins at 0, and halfway is 75.
    struct SCase
    {
        bool bStartPoint;
        float fMidX; // x halfway through the move
    };
    for (const SCase& c : {SCase{false, 100.0f}, SCase{true, 75.0f}})
    {
        SCOPED_TRACE(c.bStartPoint ? "with a start point" : "without a start point");
        m_pNode->setPosition(10.0f, 20.0f);
        const engine::Vec2 ptEnd(150.0f, 50.0f);
        CMoveEffect* pMove =
            c.bStartPoint ? new CMoveEffect(m_pNode, engine::Vec2(0.0f, 50.0f), ptEnd, 1.0f, 0.5f, false)
                          : new CMoveEffect(m_pNode, ptEnd, 1.0f, 0.5f, false);
        Play(pMove);
        Run(0.2);
        EXPECT_EQ(engine::Vec2(10.0f, 20.0f), m_pNode->getPosition()) << "nothing happens during the delay";
        // Someone else moves the node meanwhile.
        m_pNode->setPosition(50.0f, 50.0f);
        // The first 0.52 s pass the 0.5 s delay and the next 0.5 s are half of the move. The small
        // surplus is why x gets a margin of 3; y is 50 at both ends of the move, so it can be
        // checked tightly.
        Run(0.32 + 0.5);
        EXPECT_NEAR(c.fMidX, m_pNode->getPositionX(), 3.0f);
        EXPECT_NEAR(50.0f, m_pNode->getPositionY(), 0.01f);
        Run(0.55);
        EXPECT_EQ(ptEnd, m_pNode->getPosition());
        EXPECT_EQ(1u, m_watcher.m_vecEnds.size());
        // Both passes share the watcher, so the second one must start from an empty list to count
        // one end again.
        m_watcher.m_vecEnds.clear();
    }
}

TEST_F(ActionEffectTest, AMoveStoppedDuringItsDelayCallsItsReceiverOnceAndDoesNotMove)
{
    // This effect names its own receiver and callback, so its end is counted here and not in
    // m_watcher.
    CEffectWatcher receiver(m_dNow);
    m_pNode->setPosition(10.0f, 10.0f);
    int nId =
        EffectMgr()->PlayEffect(new CMoveEffect(m_pNode, engine::Vec2(0.0f, 0.0f), engine::Vec2(100.0f, 0.0f),
                                                1.0f, &receiver, &CEffectWatcher::OnEnd, 1.0f, false));
    Run(0.3);
    EXPECT_TRUE(EffectMgr()->StopEffect(nId));
    EXPECT_EQ(std::vector<int>{nId}, receiver.m_vecEnds);
    EXPECT_FALSE(EffectMgr()->ContainEffect(nId));
    // The delay had 0.7 s left and the move takes 1 s, so 2 s would be enough for a forgotten
    // delay to start the move and report a second end.
    Run(2.0);
    EXPECT_EQ(std::vector<int>{nId}, receiver.m_vecEnds) << "the cancelled delay never fires";
    EXPECT_EQ(engine::Vec2(10.0f, 10.0f), m_pNode->getPosition());
    EXPECT_EQ(0u, m_pNode->getNumberOfRunningActions());
}

TEST_F(ActionEffectTest, AStoppedMoveStaysWhereItWasAndEnds)
{
    int nId = EffectMgr()->PlayEffect(
        new CMoveEffect(m_pNode, engine::Vec2(0.0f, 0.0f), engine::Vec2(120.0f, 0.0f), 1.0f, 0.0f, false));
    Run(0.5);
    // Halfway through, x should be near 60; being above 30 is enough to show that the move was
    // under way. Comparing with this value later proves that stopping jumps neither back to 0 nor
    // on to 120.
    float fX = m_pNode->getPositionX();
    EXPECT_GT(fX, 30.0f);
    EffectMgr()->StopEffect(nId);
    EXPECT_FALSE(EffectMgr()->ContainEffect(nId));
    Run(1.0);
    EXPECT_EQ(fX, m_pNode->getPositionX());
}

TEST_F(ActionEffectTest, TheShakeJumpsToAlternatingSidesWithAGrowingAmplitudeAndEndsAtTheOrigin)
{
    // Deliberately not the origin: the jumps are absolute positions around (0, 0), so the first
    // one lands on -1.1 and not on 28.9.
    m_pNode->setPosition(30.0f, 30.0f);
    CShake* pShake = CShake::create(1.0f, 10.0f, 10);
    // The action is stepped by hand here instead of being run by the node, so the test holds its
    // own reference until release() below.
    pShake->retain();
    pShake->startWithTarget(m_pNode);
    // Each jump lands at the time multiplied by the strength of 10, with the sign switching: 0.11
    // gives -1.1, 0.21 gives +2.1, 0.33 gives -3.3. Between jumps the node keeps its last
    // position.
    struct SStep
    {
        float t;
        engine::Vec2 pt;
    };
    // A jump is due once more than a tenth of the time has passed since the last one.
    const SStep steps[] = {
        {0.05f, {30.0f, 30.0f}}, {0.10f, {30.0f, 30.0f}}, {0.11f, {-1.1f, -1.1f}}, {0.15f, {-1.1f, -1.1f}},
        {0.21f, {2.1f, 2.1f}},   {0.25f, {2.1f, 2.1f}},   {0.33f, {-3.3f, -3.3f}}, {0.45f, {4.5f, 4.5f}},
    };
    for (const SStep& step : steps)
    {
        pShake->update(step.t);
        EXPECT_NEAR(step.pt.x, m_pNode->getPositionX(), 1e-4) << "t = " << step.t;
        EXPECT_NEAR(step.pt.y, m_pNode->getPositionY(), 1e-4) << "t = " << step.t;
    }
    // The table already made four jumps, the last at 0.45. The remaining 0.55 has room for five
    // more, which makes nine.
    for (int i = 46; i <= 100; ++i)
        pShake->update(static_cast<float>(i) / 100.0f);
    EXPECT_EQ(9, pShake->GetShakeCount()) << "at most frequency - 1 jumps";
    pShake->stop();
    EXPECT_EQ(engine::Vec2(0.0f, 0.0f), m_pNode->getPosition());
    pShake->release();

    // As an effect, timed by the frames, with different strengths per axis.
    m_pNode->setPosition(5.0f, 5.0f);
    Play(new CShakeEffect(m_pNode, 10.0f, 20.0f, 1.0f, 10, 0.0f, false));
    // Between the first jump, just after 0.1 s, and the second, after 0.2 s. The strengths 10 and
    // 20 give about -1 and -2 there, and the margins cover the frame in which the jump happens.
    Run(0.15);
    EXPECT_NEAR(-1.0f, m_pNode->getPositionX(), 0.3f);
    EXPECT_NEAR(-2.0f, m_pNode->getPositionY(), 0.6f);
    Run(1.0);
    EXPECT_EQ(engine::Vec2(0.0f, 0.0f), m_pNode->getPosition());
    EXPECT_EQ(1u, m_watcher.m_vecEnds.size());
}

TEST_F(ActionEffectTest, ABezierMoveWhoseEndsCoincideBendsStraightUpByTheDrawnOffsets)
{
    // A fixed seed makes the random draws of the drand48 family repeat from run to run.
    srand48(20240611);
    const engine::Vec2 pt(100.0f, 100.0f);
    m_pNode->setPosition(pt);
    // No bezier row: the built-in distances and offsets (50 to 100, then 50).
    CBezierMoveEffect* pMove = new CBezierMoveEffect(m_pNode, pt, pt, 1.0f, 7, 0.0f, false);
    // The effect is read again after it has been handed over, so the test keeps a reference until
    // the release() at the end.
    pMove->retain();
    Play(pMove);
    Run(0.5);
    // With equal ends there is no direction to bend away from, so both control points keep x =
    // 100. The first lies 50 to 100 above y = 100, the second exactly 50 above.
    EXPECT_EQ(100.0f, pMove->GetControlPoint1().x);
    EXPECT_GE(pMove->GetControlPoint1().y, 150.0f);
    EXPECT_LE(pMove->GetControlPoint1().y, 200.0f);
    EXPECT_EQ(engine::Vec2(100.0f, 150.0f), pMove->GetControlPoint2());
    EXPECT_EQ(100.0f, m_pNode->getPositionX());
    EXPECT_GT(m_pNode->getPositionY(), 100.0f) << "off the path, to the side";
    // Accelerating: the curve parameter is the square of the elapsed share.
    engine::ActionInterval* pAction = dynamic_cast<engine::ActionInterval*>(pMove->GetAction());
    ASSERT_NE(nullptr, pAction);
    // Taking the share from the action, and not assuming 0.5, removes the frame error and allows
    // the tight 0.01 margin below.
    const float fShare = pAction->getElapsed() / 1.0f;
    EXPECT_NEAR(0.5f, fShare, 0.05f);
    const float s = fShare * fShare;
    // Cubic Bezier written relative to y = 100, where the terms of both ends vanish. With a share
    // of 0.5, s is 0.25; a first offset of 75 would then give 31.6 + 7.0, so y would be about
    // 138.7.
    float fExpected = 3 * s * (1 - s) * (1 - s) * (pMove->GetControlPoint1().y - 100.0f) +
                      3 * s * s * (1 - s) * (pMove->GetControlPoint2().y - 100.0f) + 100.0f;
    EXPECT_NEAR(fExpected, m_pNode->getPositionY(), 0.01f);
    Run(0.6);
    EXPECT_EQ(pt, m_pNode->getPosition());
    EXPECT_EQ(1u, m_watcher.m_vecEnds.size());
    pMove->release();
}

TEST_F(ActionEffectTest, TheOtherVariantsReachTheirTargets)
{
    m_pNode->setColor(engine::Color3B(255, 255, 255));
    // Four effects of different kinds run on the same node at once, so this also shows that they
    // do not disturb one another.
    Play(new CRotateEffect(m_pNode, 90.0f, 90.0f, 0.3f, 0.1f, false));
    Play(new CScaleEffect(m_pNode, 2.0f, 0.5f, 0.3f, 0.1f, false));
    Play(new CSkewEffect(m_pNode, 10.0f, 20.0f, 0.3f, 0.1f, false));
    Play(new CColorEffect(m_pNode, engine::Color3B(0, 0, 0), engine::Color3B(10, 20, 30), 0.3f, 0.1f, false));
    Run(0.05);
    EXPECT_EQ(engine::Color3B(255, 255, 255), m_pNode->getColor()) << "the start colour waits for the delay";
    Run(0.5);
    EXPECT_EQ(90.0f, m_pNode->getRotation());
    EXPECT_EQ(2.0f, m_pNode->getScaleX());
    EXPECT_EQ(0.5f, m_pNode->getScaleY());
    EXPECT_EQ(10.0f, m_pNode->getSkewX());
    EXPECT_EQ(20.0f, m_pNode->getSkewY());
    EXPECT_EQ(engine::Color3B(10, 20, 30), m_pNode->getColor());
    EXPECT_EQ(4u, m_watcher.m_vecEnds.size());
}

TEST_F(ActionEffectTest, EffectsRunAtTheSchedulersTimeScale)
{
    engine::Director::getInstance()->getScheduler()->setTimeScale(2.0f);
    Play(new CMoveEffect(m_pNode, engine::Vec2(0.0f, 0.0f), engine::Vec2(100.0f, 0.0f), 1.0f, 1.0f, false));
    // At double speed 0.9 s count as 1.8 s, short of the 2 s needed; 0.15 s more make 2.1 s.
    Run(0.9);
    EXPECT_TRUE(m_watcher.m_vecEnds.empty());
    Run(0.15);
    ASSERT_EQ(1u, m_watcher.m_vecEnds.size())
        << "a delay and a move of 1 s each take half the time at double speed";
    EXPECT_EQ(100.0f, m_pNode->getPositionX());
}

} // namespace
