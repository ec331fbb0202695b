/*
 * Steps the Director frame by frame and compares the callbacks that ran with an expected log,
 * count or value, to pin the scheduler's order, timing, time scale, pausing and main thread queue.
 * The registered lambdas write to the test's own locals by reference, and their effects show up
 * inside frames() or step(), so the expectations follow those calls. Targets are mere addresses
 * that, with a timer's key, tell one registration from another.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

#include "engine/MoveBy.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

using namespace engine;

using SchedulerTest = EngineFixture;

namespace
{
// The tests use these elements for their distinct addresses and do not read them. target() has no
// bounds check, so n must stay within 0 to 7.
int s_aTargets[8];
void* target(int n)
{
    return &s_aTargets[n];
}
} // namespace

TEST_F(SchedulerTest, UpdatesRunByPriorityThenTimersInScheduleOrder)
{
    Scheduler* pScheduler = Director::getInstance()->getScheduler();
    std::vector<std::string> log;
    // Copies the pointer and not the text, so pName must be a literal or otherwise outlive the
    // callback.
    auto record = [&log](const char* pName) { return [&log, pName](float) { log.push_back(pName); }; };
    pScheduler->schedule(record("timer1"), target(0), 0.0f, false, "t");
    pScheduler->scheduleUpdate(target(1), 5, false, record("update+5"));
    pScheduler->scheduleUpdate(target(2), 0, false, record("update0a"));
    pScheduler->scheduleUpdate(target(3), -5, false, record("update-5"));
    pScheduler->scheduleUpdate(target(4), 0, false, record("update0b"));
    pScheduler->schedule(record("timer2"), target(1), 0.0f, false, "t");
    pScheduler->performFunctionInMainThread([&log] { log.push_back("posted"); });
    frames(1);
    // Lower priority numbers run first: -5, then 0, then 5. The two updates at 0 keep the order in
    // which they were scheduled.
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "update-5", "update0a", "update0b", "update+5",
                                             "timer1", "timer2"}));
}

TEST_F(SchedulerTest, IntervalDelayAndRepeatTiming)
{
    struct Case
    {
        const char* pName;
        float fInterval;
        unsigned nRepeat;
        float fDelay;
        float dt;
        int nFrames;
        std::vector<int> vecFireFrames;
    };
    const unsigned FOREVER = Scheduler::REPEAT_FOREVER;
    // A repeat count of n gives n + 1 calls, and a delay replaces the wait for the first one. With
    // frames of 0.25, an interval of 0.5 and a delay of 1.0, the first call falls in frame 4 (4 x
    // 0.25) and the next in frame 6. A frame of 0.75 holds three intervals of 0.25 and fires three
    // times. The times are exact binary fractions, so no rounding shifts a call to a neighbouring
    // frame.
    const Case cases[] = {
        {"every interval", 0.5f, FOREVER, 0.0f, 0.25f, 6, {2, 4, 6}},
        {"repeat 2 fires three times", 0.5f, 2, 0.0f, 0.25f, 10, {2, 4, 6}},
        {"delay then interval", 0.5f, 1, 1.0f, 0.25f, 10, {4, 6}},
        {"once after delay", 0.0f, 0, 0.75f, 0.25f, 6, {3}},
        {"once without delay fires next frame", 0.0f, 0, 0.0f, 0.25f, 3, {1}},
        {"every frame after delay", 0.0f, FOREVER, 0.5f, 0.25f, 4, {2, 3, 4}},
        {"long frame catches up", 0.25f, FOREVER, 0.0f, 0.75f, 2, {1, 1, 1, 2, 2, 2}},
        {"catch-up stops at repeat count", 0.25f, 1, 0.0f, 1.0f, 2, {1, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pName);
        // A fresh Director per case: a timer that repeats forever would otherwise stay registered
        // and write to the vecFired and nFrame of an iteration that has ended.
        Director::destroyInstance();
        Scheduler* pScheduler = Director::getInstance()->getScheduler();
        std::vector<int> vecFired;
        int nFrame = 0;
        // nFrame is captured by reference, so a call records the frame being stepped, not the
        // value at scheduling.
        pScheduler->schedule([&](float) { vecFired.push_back(nFrame); }, target(0), c.fInterval, c.nRepeat,
                             c.fDelay, false, "k");
        for (nFrame = 1; nFrame <= c.nFrames; ++nFrame)
        {
            Director::getInstance()->step(c.dt);
        }
        EXPECT_EQ(vecFired, c.vecFireFrames);
        // A counted timer is unregistered after its last call.
        EXPECT_EQ(pScheduler->isScheduled("k", target(0)), c.nRepeat == FOREVER);
    }
}

TEST_F(SchedulerTest, TimeScaleAppliesToUpdatesTimersAndActions)
{
    Scheduler* pScheduler = Director::getInstance()->getScheduler();
    pScheduler->setTimeScale(2.0f);
    float fSeen = 0.0f;
    int nTimer = 0;
    pScheduler->scheduleUpdate(target(0), 0, false, [&fSeen](float dt) { fSeen = dt; });
    pScheduler->schedule([&nTimer](float) { ++nTimer; }, target(1), 1.0f, false, "second");
    Node* pNode = Node::create();
    m_pScene->addChild(pNode);
    pNode->runAction(MoveBy::create(1.0f, Vec2(100, 0)));

    frames(2, 0.25f); // half a second of real time is one second of game time
    // The callback gets the scaled step: 0.25 x 2 = 0.5.
    EXPECT_FLOAT_EQ(fSeen, 0.5f);
    EXPECT_EQ(nTimer, 1);
    EXPECT_FLOAT_EQ(pNode->getPositionX(), 100.0f);
    EXPECT_EQ(pNode->getNumberOfRunningActions(), 0u);

    pScheduler->setTimeScale(0.5f);
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(fSeen, 0.125f);
}

TEST_F(SchedulerTest, CallbacksMayScheduleAndUnscheduleDuringAPass)
{
    Scheduler* pScheduler = Director::getInstance()->getScheduler();
    std::vector<std::string> log;
    // The first update removes a later update and timer, replaces its own timer key,
    // and adds a new update: the removed ones are skipped now, the new ones run next frame.
    pScheduler->scheduleUpdate(target(0), 0, false,
                               [&](float)
                               {
                                   log.push_back("a");
                                   pScheduler->unscheduleUpdate(target(1));
                                   pScheduler->unschedule("b", target(2));
                                   // Priority -1 sorts ahead of the update now running, yet it has
                                   // to wait for the next frame.
                                   pScheduler->scheduleUpdate(target(3), -1, false,
                                                              [&log](float) { log.push_back("new"); });
                                   pScheduler->unscheduleUpdate(target(0));
                               });
    pScheduler->scheduleUpdate(target(1), 1, false, [&log](float) { log.push_back("b-update"); });
    pScheduler->schedule([&log](float) { log.push_back("b-timer"); }, target(2), 0.0f, false, "b");
    pScheduler->schedule(
        [&](float)
        {
            log.push_back("self");
            // Same target and key as the running timer, so this takes its place instead of adding
            // a second one.
            pScheduler->schedule([&log](float) { log.push_back("replaced"); }, target(4), 0.0f, false,
                                 "self");
        },
        target(4), 0.0f, false, "self");
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "self"}));
    log.clear();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"new", "replaced"}));
    EXPECT_FALSE(pScheduler->isUpdateScheduled(target(0)));
}

TEST_F(SchedulerTest, PausedTargetsWaitAndResumeWhereTheyWere)
{
    Scheduler* pScheduler = Director::getInstance()->getScheduler();
    int nFired = 0;
    pScheduler->schedule([&nFired](float) { ++nFired; }, target(0), 0.5f, false, "k");
    frames(1, 0.25f);
    pScheduler->pauseTarget(target(0));
    EXPECT_TRUE(pScheduler->isTargetPaused(target(0)));
    frames(4, 0.25f);
    EXPECT_EQ(nFired, 0);
    pScheduler->resumeTarget(target(0));
    // 0.25 had elapsed before the pause and the four paused frames add nothing, so this 0.25
    // completes the 0.5.
    frames(1, 0.25f);
    EXPECT_EQ(nFired, 1);

    // A node off-stage schedules paused; entering the scene starts it.
    Node* pNode = Node::create();
    // Holds the node through two frames without a parent; the matching release follows once the
    // scene has it as a child.
    pNode->retain();
    int nNodeTicks = 0;
    pNode->scheduleOnce([&nNodeTicks](float) { ++nNodeTicks; }, 0.0f, "once");
    frames(2);
    EXPECT_EQ(nNodeTicks, 0);
    m_pScene->addChild(pNode);
    pNode->release();
    frames(2);
    EXPECT_EQ(nNodeTicks, 1);
}

TEST_F(SchedulerTest, MainThreadQueueTakesWorkFromOtherThreadsInOrder)
{
    Scheduler* pScheduler = Director::getInstance()->getScheduler();
    constexpr int kPerThread = 200;
    std::vector<int> vecSeen[2];
    std::vector<std::thread> vecThreads;
    for (int t = 0; t < 2; ++t)
    {
        vecThreads.emplace_back(
            [pScheduler, t, &vecSeen]
            {
                for (int i = 0; i < kPerThread; ++i)
                {
                    // The workers just post. The push_back calls run later, on the main thread
                    // during the frame, so vecSeen needs no lock.
                    pScheduler->performFunctionInMainThread([t, i, &vecSeen] { vecSeen[t].push_back(i); });
                }
            });
    }
    for (std::thread& thread : vecThreads)
    {
        thread.join();
    }
    EXPECT_TRUE(vecSeen[0].empty()); // nothing runs before the frame
    int nLater = 0;
    // Goes in behind the 400 pushes and posts again while the queue is being drained.
    pScheduler->performFunctionInMainThread(
        [pScheduler, &nLater] { pScheduler->performFunctionInMainThread([&nLater] { ++nLater; }); });
    frames(1);
    for (const std::vector<int>& vec : vecSeen)
    {
        ASSERT_EQ(vec.size(), static_cast<size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i)
        {
            EXPECT_EQ(vec[i], i);
        }
    }
    EXPECT_EQ(nLater, 0); // posted while the queue ran: next frame
    frames(1);
    EXPECT_EQ(nLater, 1);
}
