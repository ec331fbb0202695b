/*
 * Runs engine actions on nodes of a test scene and checks the nodes' state, a call log and the
 * running-action counts after a known amount of time. Time advances through frames(), so a test
 * starts its actions, steps a chosen number of frames, and compares with values that can be worked
 * out by hand. Where the order of calls matters rather than the final state, ProbeAction or
 * CallFunc steps write entries into a vector owned by the test, and the whole vector is compared
 * at once. Such a vector has to outlive the actions that write to it.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

#include "engine/ActionInterval.h"
#include "engine/ActionManager.h"
#include "engine/BezierBy.h"
#include "engine/BezierTo.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FadeTo.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/Node.h"
#include "engine/Repeat.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/RotateTo.h"
#include "engine/ScaleBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/SkewBy.h"
#include "engine/SkewTo.h"
#include "engine/Spawn.h"
#include "engine/Speed.h"
#include "engine/TintBy.h"
#include "engine/TintTo.h"

using namespace engine;

namespace
{

// Records what the manager and composites call on it.
class ProbeAction : public ActionInterval
{
public:
    // Hands out an autoreleased probe, so a caller that keeps it past the current pool must retain
    // it. The log is set before the probe is returned because the callbacks use it without a null
    // check.
    static ProbeAction* create(float fDuration, std::vector<std::string>* pLog)
    {
        ProbeAction* pRet = new ProbeAction();
        pRet->initWithDuration(fDuration);
        pRet->m_pLog = pLog;
        pRet->autorelease();
        return pRet;
    }
    void startWithTarget(Node* pTarget) override
    {
        ActionInterval::startWithTarget(pTarget);
        m_pLog->push_back("start");
    }
    // Keeps the first four characters, which cuts rather than rounds: 0.5 gives "0.500000" and
    // then "0.50", while 0.999 would give "0.99". An expected "1.00" therefore proves that the
    // progress really reached 1.
    void update(float t) override { m_pLog->push_back("update " + std::to_string(t).substr(0, 4)); }
    void stop() override
    {
        // Logged before the base call, the reverse of startWithTarget, so both entries fall
        // between the two base calls.
        m_pLog->push_back("stop");
        ActionInterval::stop();
    }
    // A clone writes to the same log, so calls still show up if a composite works on copies of its
    // children.
    ProbeAction* clone() const override { return create(m_fDuration, m_pLog); }
    ProbeAction* reverse() const override { return clone(); }

private:
    // Borrowed from the test, not owned; the vector must outlive the probe and its clones.
    std::vector<std::string>* m_pLog = nullptr;
};

} // namespace

class ActionTest : public EngineFixture
{
protected:
    // The scene holds the node, so the raw pointer stays usable as long as the node is a child of
    // the scene.
    Node* addNode()
    {
        Node* pNode = Node::create();
        m_pScene->addChild(pNode);
        return pNode;
    }
};

TEST_F(ActionTest, EveryActionReachesItsExactEndStateAlsoWithZeroDuration)
{
    // The action is built by a function of the duration, because the table is walked once per
    // duration and each run needs a new action on a new node.
    struct Case
    {
        const char* pName;
        std::function<Action*(float)> make;
        std::function<void(Node*)> check;
    };
    // The first vector is the end point and the other two are control points: BezierTo ends on
    // (100, 0), and BezierBy adds it to the start (10, 10) and ends on (110, 10).
    BezierConfig bezier{Vec2(100, 0), Vec2(0, 50), Vec2(100, 50)};
    // Relative results follow from the start state set in the loop below. MoveBy gives 10 + 30 and
    // 10 - 40, RotateBy gives 30 - 720 = -690 without wrapping, ScaleBy multiplies 2 by 3, and
    // SkewBy gives 5 + 20. TintBy starts from (200, 100, 100), so 300 is clamped to 255 and -200
    // to 0.
    const Case cases[] = {
        {"MoveTo", [](float d) { return MoveTo::create(d, Vec2(30, -40)); },
         [](Node* p) { EXPECT_EQ(p->getPosition(), Vec2(30, -40)); }},
        {"MoveBy", [](float d) { return MoveBy::create(d, Vec2(30, -40)); },
         [](Node* p) { EXPECT_EQ(p->getPosition(), Vec2(40, -30)); }},
        {"BezierTo", [&](float d) { return BezierTo::create(d, bezier); },
         [](Node* p) { EXPECT_EQ(p->getPosition(), Vec2(100, 0)); }},
        {"BezierBy", [&](float d) { return BezierBy::create(d, bezier); },
         [](Node* p) { EXPECT_EQ(p->getPosition(), Vec2(110, 10)); }},
        {"RotateTo", [](float d) { return RotateTo::create(d, 270.0f); },
         [](Node* p) { EXPECT_FLOAT_EQ(p->getRotation(), 270.0f); }},
        {"RotateBy", [](float d) { return RotateBy::create(d, -720.0f); },
         [](Node* p) { EXPECT_FLOAT_EQ(p->getRotation(), -690.0f); }},
        {"ScaleTo", [](float d) { return ScaleTo::create(d, 3.0f, 0.5f); },
         [](Node* p)
         {
             EXPECT_FLOAT_EQ(p->getScaleX(), 3.0f);
             EXPECT_FLOAT_EQ(p->getScaleY(), 0.5f);
         }},
        {"ScaleBy", [](float d) { return ScaleBy::create(d, 3.0f); },
         [](Node* p) { EXPECT_FLOAT_EQ(p->getScaleY(), 6.0f); }},
        {"SkewTo", [](float d) { return SkewTo::create(d, 20.0f, -10.0f); },
         [](Node* p) { EXPECT_FLOAT_EQ(p->getSkewY(), -10.0f); }},
        {"SkewBy", [](float d) { return SkewBy::create(d, 20.0f, -10.0f); },
         [](Node* p) { EXPECT_FLOAT_EQ(p->getSkewX(), 25.0f); }},
        {"FadeOut", [](float d) { return FadeOut::create(d); },
         [](Node* p) { EXPECT_EQ(p->getOpacity(), 0); }},
        {"FadeIn", [](float d) { return FadeIn::create(d); },
         [](Node* p) { EXPECT_EQ(p->getOpacity(), 255); }},
        {"FadeTo", [](float d) { return FadeTo::create(d, 77); },
         [](Node* p) { EXPECT_EQ(p->getOpacity(), 77); }},
        {"TintTo", [](float d) { return TintTo::create(d, 1, 2, 3); },
         [](Node* p) { EXPECT_EQ(p->getColor(), Color3B(1, 2, 3)); }},
        {"TintBy clamps", [](float d) { return TintBy::create(d, 100, -300, 0); },
         [](Node* p) { EXPECT_EQ(p->getColor(), Color3B(255, 0, 100)); }},
    };
    for (float fDuration : {0.0f, 0.7f})
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.pName) + " over " + std::to_string(fDuration));
            Node* pNode = addNode();
            // None of these start values equals its case's expected result, so an action that did
            // nothing would fail.
            pNode->setPosition(10, 10);
            pNode->setScale(2.0f);
            pNode->setSkewX(5.0f);
            pNode->setRotation(30.0f);
            pNode->setOpacity(100);
            pNode->setColor(Color3B(200, 100, 100));
            pNode->runAction(c.make(fDuration));
            frames(fDuration > 0.0f ? 42 : 1); // 0.7 s at 60 Hz
            // The action must be gone in the same frame that brings the end state, not one frame
            // later.
            EXPECT_EQ(pNode->getNumberOfRunningActions(), 0u);
            c.check(pNode);
        }
    }
}

// Both moves run together and each adds its own share: after 59 of 60 frames either axis stands at
// 60 * 59 / 60 = 59, so neither move overwrites the other.
TEST_F(ActionTest, OneSecondActionEndsOnFrameSixtyAndMovesStack)
{
    Node* pNode = addNode();
    pNode->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    pNode->runAction(MoveBy::create(1.0f, Vec2(0, 60)));
    frames(59);
    EXPECT_EQ(pNode->getNumberOfRunningActions(), 2u);
    EXPECT_NEAR(pNode->getPositionX(), 59.0f, 1e-3f);
    EXPECT_NEAR(pNode->getPositionY(), 59.0f, 1e-3f);
    frames(1);
    EXPECT_EQ(pNode->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(pNode->getPosition(), Vec2(60, 60));

    // RotateTo takes the short way: 30 -> 270 goes down through 0.
    pNode->setRotation(30.0f);
    pNode->runAction(RotateTo::create(1.0f, 270.0f));
    frames(30);
    // The turn of 240 degrees becomes 240 - 360 = -120; half of it after 30 frames gives 30 - 60 =
    // -30.
    EXPECT_NEAR(pNode->getRotation(), -30.0f, 1e-3f);
}

TEST_F(ActionTest, SequenceFiresZeroDurationStepsOnceAtTheirTime)
{
    Node* pNode = addNode();
    std::vector<std::string> log;
    int nFrame = 0;
    auto mark = [&](const char* pName)
    {
        // The name is captured by value because the parameter is gone once mark returns. The log
        // and the frame number are captured by reference, so an entry shows the frame in which the
        // call fires.
        return CallFunc::create([&, pName]
                                { log.push_back(std::string(pName) + "@" + std::to_string(nFrame)); });
    };
    pNode->runAction(Sequence::create(mark("a"), DelayTime::create(0.5f), mark("b"), DelayTime::create(0.0f),
                                      mark("c"), DelayTime::create(0.5f), mark("d"), nullptr));
    // Only zero durations: everything on the first step, in order.
    pNode->runAction(Sequence::create(mark("x"), mark("y"), nullptr));
    // Repeat of a sequence starting with a call: one call per repetition.
    pNode->runAction(Repeat::create(Sequence::create(mark("r"), DelayTime::create(0.25f), nullptr), 3));
    // Counts with the variable the callbacks read. Eight frames make 2 s, twice the longest
    // sequence, so a step that fired again late would show up in the log.
    for (nFrame = 1; nFrame <= 8; ++nFrame)
    {
        frames(1, 0.25f);
    }
    // With steps of 0.25 s, "b" and "c" share frame 2 because the delay between them is zero, and
    // "d" comes at 1 s, frame 4. The first repetition ends exactly at 0.25 s, so the second starts
    // within that same step and "r@1" appears twice.
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "x@1", "y@1", "r@1", "r@1", "b@2", "c@2", "r@2", "d@4"}));
    EXPECT_EQ(pNode->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CompositesStartUpdateAndStopEachChildExactlyOnce)
{
    std::vector<std::string> log;
    Node* pNode = addNode();
    pNode->runAction(
        Sequence::create(ProbeAction::create(0.5f, &log), ProbeAction::create(0.0f, &log), nullptr));
    frames(1, 0.25f);
    frames(2, 0.25f);
    // Frame 1 is half of the 0.5 s probe. Frame 2 completes it and also runs the zero-length probe
    // from start to stop; frame 3 adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update 0.50", "update 1.00", "stop", "start",
                                             "update 1.00", "stop"}));

    // Stopped early from outside: the running child stops once, the later one never starts.
    log.clear();
    Action* pSpawn = pNode->runAction(
        Spawn::create(ProbeAction::create(1.0f, &log),
                      Sequence::create(DelayTime::create(0.25f),
                                       CallFunc::create([&log] { log.push_back("call"); }), nullptr),
                      nullptr));
    frames(1, 0.25f);
    pNode->stopAction(pSpawn);
    frames(1, 0.25f);
    // The 0.25 s delay ends in the first frame, so the call is logged before stopAction. The frame
    // after the stop adds no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update 0.25", "call", "stop"}));
}

TEST_F(ActionTest, ReverseSpeedAndRepeat)
{
    Node* pNode = addNode();
    auto* pForward = Sequence::create(
        MoveBy::create(0.5f, Vec2(100, 0)), RotateBy::create(0.5f, 90.0f), ScaleBy::create(0.5f, 2.0f),
        BezierBy::create(0.5f, BezierConfig{Vec2(10, 10), Vec2(0, 30), Vec2(5, -20)}),
        TintBy::create(0.5f, -50, 0, 0), nullptr);
    // Starting at 200 keeps the tint of -50 clear of the limits; a clamped value could not be
    // restored by the reverse.
    pNode->setColor(Color3B(200, 200, 200));
    pNode->runAction(Sequence::create(pForward, pForward->reverse(), nullptr));
    // Five steps forward and five back, 0.5 s each, take exactly ten frames of 0.5 s.
    frames(10, 0.5f);
    EXPECT_NEAR(pNode->getPositionX(), 0.0f, 1e-3f);
    EXPECT_NEAR(pNode->getPositionY(), 0.0f, 1e-3f);
    EXPECT_NEAR(pNode->getRotation(), 0.0f, 1e-3f);
    EXPECT_NEAR(pNode->getScale(), 1.0f, 1e-5f);
    EXPECT_EQ(pNode->getColor(), Color3B(200, 200, 200));
    // A move to a fixed point has no reverse and answers null, so callers must check before using
    // the result.
    EXPECT_EQ(MoveTo::create(1.0f, Vec2::ZERO)->reverse(), nullptr);
    EXPECT_EQ(FadeIn::create(1.0f)->reverse()->clone()->getDuration(), 1.0f);

    // Speed 2 halves the time; a changed speed applies from the next frame.
    auto* pSpeed = Speed::create(MoveBy::create(1.0f, Vec2(100, 0)), 2.0f);
    pNode->setPosition(0, 0);
    pNode->runAction(pSpeed);
    frames(1, 0.25f);
    // 0.25 s at speed 2 is half of the move, so 50; the next 0.25 s at speed 1 adds 25.
    EXPECT_NEAR(pNode->getPositionX(), 50.0f, 1e-3f);
    pSpeed->setSpeed(1.0f);
    frames(1, 0.25f);
    EXPECT_NEAR(pNode->getPositionX(), 75.0f, 1e-3f);
    frames(1, 0.25f);
    EXPECT_EQ(pNode->getNumberOfRunningActions(), 0u);

    // Repeat ends on the exact sum; RepeatForever carries the overshoot into the next lap.
    pNode->setPosition(0, 0);
    pNode->runAction(Repeat::create(MoveBy::create(0.5f, Vec2(10, 0)), 3));
    pNode->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.5f, Vec2(0, 10)), MoveBy::create(0.5f, Vec2(0, -10)), nullptr)));
    // The step does not divide the 0.5 s moves, so laps end in the middle of a frame. The way down
    // has done 0.125 / 0.5 = a quarter of 10, which leaves 7.5. The two actions use different axes
    // and do not disturb each other.
    frames(7, 0.375f); // 2.625 s: 2 laps, then 0.5 s up and 0.125 s down
    EXPECT_EQ(pNode->getPositionX(), 30.0f);
    EXPECT_NEAR(pNode->getPositionY(), 7.5f, 1e-3f);
    EXPECT_EQ(pNode->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, ActionsMayStopOrRemoveTheirOwnNodeMidStep)
{
    Node* pNode = addNode();
    int nAfter = 0;
    auto after = CallFunc::create([&nAfter] { ++nAfter; });
    // The second call has no duration and would fire in the same step, so a count of zero shows
    // that the sequence ends at once when its node is stopped from inside.
    pNode->runAction(
        Sequence::create(CallFunc::create([pNode] { pNode->stopAllActions(); }), after, nullptr));
    pNode->runAction(DelayTime::create(5.0f));
    frames(2);
    EXPECT_EQ(nAfter, 0);
    EXPECT_EQ(pNode->getNumberOfRunningActions(), 0u);

    // The node leaves the scene (and dies) from inside its own action.
    Node* pDoomed = addNode();
    pDoomed->runAction(Sequence::create(DelayTime::create(0.1f),
                                        CallFunc::create([pDoomed] { pDoomed->removeFromParent(); }),
                                        MoveBy::create(1.0f, Vec2(1, 1)), nullptr));
    frames(10);
    // Counts the scene's children because pDoomed may no longer be used; the one left is pNode.
    EXPECT_EQ(m_pScene->getChildrenCount(), 1u);
}

TEST_F(ActionTest, TagsAndRunningTheSameActionTwice)
{
    Node* pNode = addNode();
    Action* pAction = DelayTime::create(1.0f);
    pAction->setTag(7);
    pNode->runAction(pAction);
    pNode->runAction(pAction); // already running: refused
    addNode()->runAction(pAction);
    // Asks the manager for the total over both nodes, so the refused run on the second node is
    // covered too.
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(pNode->getActionByTag(7), pAction);
    EXPECT_EQ(pNode->getActionByTag(8), nullptr);
    pNode->stopActionByTag(7);
    EXPECT_EQ(pNode->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(pAction->getTarget(), nullptr);
}
