/*
 * Checks how the view maps a frame to design coordinates, how the director steps frames and
 * changes scenes, and how the application loop drives it. The director tests use the fixture's
 * frames() to step a director that already has a running scene. The view and application tests
 * work without the fixture, so they reset the director singleton themselves. Stopping, ending and
 * destroying the director are separate cases: a stopped one keeps its pending work, an ended one
 * can run a scene again, and a destroyed one is replaced by a new instance with default settings.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

using namespace engine;

using DirectorTest = EngineFixture;

TEST(GLViewTest, DesignResolutionPolicies)
{
    // One frame size and policy with the results expected for a requested design of 640x960. The
    // design field is the size reported afterwards, which the fixed policies may change.
    struct Case
    {
        const char* pName;
        Size frame;
        ResolutionPolicy policy;
        Size design;
        Size visible;
        Vec2 visibleOrigin;
        float fScaleX;
        float fScaleY;
    };
    // Fixed height scales by 2048/960 = 2.133, so the width becomes 1536/2.133 = 720. Fixed width
    // scales by 1080/640 = 1.6875, and 1920/1.6875 = 1137.8 is reported as 1138. No border takes
    // the larger scale, 1000/640 = 1.5625: only 1000/1.5625 = 640 of the 960 units of height fit,
    // which leaves (960 - 640)/2 = 160 cut off below. Show all takes the smaller scale, 1000/960,
    // so nothing is cut.
    const Case cases[] = {
        {"same size", Size(640, 960), ResolutionPolicy::FIXED_WIDTH, Size(640, 960), Size(640, 960),
         Vec2(0, 0), 1, 1},
        {"fixed height widens", Size(1536, 2048), ResolutionPolicy::FIXED_HEIGHT, Size(720, 960),
         Size(720, 960), Vec2(0, 0), 2048.0f / 960, 2048.0f / 960},
        {"fixed width heightens", Size(1080, 1920), ResolutionPolicy::FIXED_WIDTH, Size(640, 1138),
         Size(640, 1138), Vec2(0, 0), 1080.0f / 640, 1080.0f / 640},
        {"no border crops", Size(1000, 1000), ResolutionPolicy::NO_BORDER, Size(640, 960), Size(640, 640),
         Vec2(0, 160), 1000.0f / 640, 1000.0f / 640},
        {"show all letterboxes", Size(1000, 1000), ResolutionPolicy::SHOW_ALL, Size(640, 960), Size(640, 960),
         Vec2(0, 0), 1000.0f / 960, 1000.0f / 960},
        {"exact fit stretches", Size(1000, 1000), ResolutionPolicy::EXACT_FIT, Size(640, 960), Size(640, 960),
         Vec2(0, 0), 1000.0f / 640, 1000.0f / 960},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pName);
        GLView* pView = GLView::createWithRect("t", Rect(0, 0, c.frame.width, c.frame.height), 1.0f);
        pView->setDesignResolutionSize(640, 960, c.policy);
        EXPECT_EQ(pView->getDesignResolutionSize(), c.design);
        EXPECT_EQ(pView->getVisibleSize(), c.visible);
        EXPECT_EQ(pView->getVisibleOrigin(), c.visibleOrigin);
        EXPECT_FLOAT_EQ(pView->getScaleX(), c.fScaleX);
        EXPECT_FLOAT_EQ(pView->getScaleY(), c.fScaleY);
        // The frame's centre maps to the design area's centre under every policy.
        Vec2 centre = pView->convertScreenToWorld(Vec2(c.frame.width / 2, c.frame.height / 2));
        // This holds only if the letterbox or crop offset is removed as well as the scale. The
        // centre is the same whichever way the y axis runs, so the direction is not tested here.
        EXPECT_NEAR(centre.x, c.design.width / 2, 1e-3f);
        EXPECT_NEAR(centre.y, c.design.height / 2, 1e-3f);
        // World to screen is its inverse.
        Vec2 back = pView->convertWorldToScreen(pView->convertScreenToWorld(Vec2(123, 456)));
        EXPECT_NEAR(back.x, 123, 1e-3f);
        EXPECT_NEAR(back.y, 456, 1e-3f);
    }
    Director::destroyInstance();
}

TEST_F(DirectorTest, StoppedDirectorStepDoesNothing)
{
    Director* pDirector = Director::getInstance();
    int nUpdates = 0;
    int nPosted = 0;
    // The fixture serves as the target that identifies this update.
    pDirector->getScheduler()->scheduleUpdate(this, 0, false, [&nUpdates](float) { ++nUpdates; });
    pDirector->getScheduler()->performFunctionInMainThread([&nPosted] { ++nPosted; });
    Node* pNode = Node::create(); // only the pool holds it
    pDirector->stopAnimation();
    EXPECT_FALSE(pDirector->isAnimating());
    frames(3);
    EXPECT_EQ(nUpdates, 0);
    EXPECT_EQ(nPosted, 0);
    EXPECT_EQ(pDirector->getTotalFrames(), 0u);
    // Reading the count relies on the pool still holding the node. The node is not touched after
    // the restart, since a running step may drain the pool and free it.
    EXPECT_EQ(pNode->getReferenceCount(), 1u); // the pool was not drained
    pDirector->startAnimation();
    frames(1);
    // Work queued while stopped is kept, not dropped: the first step after the restart runs both
    // callbacks, and the three skipped frames are not made up for.
    EXPECT_EQ(nUpdates, 1);
    EXPECT_EQ(nPosted, 1);
    EXPECT_EQ(pDirector->getTotalFrames(), 1u);
}

TEST_F(DirectorTest, ReplaceSceneSwitchesAfterTheFrameAndEndReleasesTheScene)
{
    Director* pDirector = Director::getInstance();
    Scene* pOld = pDirector->getRunningScene();
    Node* pChild = Node::create();
    pOld->addChild(pChild);
    int nTicks = 0;
    // With an interval of 0 the tick runs on every step, so the counter shows how many steps the
    // old scene lived through.
    pChild->schedule([&nTicks](float) { ++nTicks; }, 0.0f, "tick");
    Scene* pNext = Scene::create();
    // Replacing from inside a callback of the old scene must not tear it down there.
    pChild->scheduleOnce([pDirector, pNext](float) { pDirector->replaceScene(pNext); }, 0.0f, "swap");
    frames(1);
    EXPECT_EQ(pDirector->getRunningScene(), pNext);
    EXPECT_TRUE(pNext->isRunning());
    frames(2);
    // The single tick belongs to the frame that asked for the swap. The two later frames run the
    // new scene and add nothing.
    EXPECT_EQ(nTicks, 1); // the old scene was cleaned up

    pDirector->end();
    EXPECT_TRUE(pDirector->isEnded());
    EXPECT_EQ(pDirector->getRunningScene(), nullptr);
    EXPECT_FALSE(pNext->isRunning());
    pDirector->runWithScene(Scene::create());
    // Running a scene after end() clears the ended flag, so the same director instance can be used
    // again.
    EXPECT_FALSE(pDirector->isEnded());
}

TEST_F(DirectorTest, DestroyInstanceStartsAfreshWithDefaults)
{
    Director* pDirector = Director::getInstance();
    // Every setting here is moved off its default, so that a value surviving the destroy would
    // show in the checks below.
    pDirector->setDisplayStats(true);
    pDirector->setAnimationInterval(0.5);
    pDirector->setWidgetClickGuard(0.5f);
    pDirector->getScheduler()->setTimeScale(3.0f);
    EXPECT_FLOAT_EQ(pDirector->getWidgetClickGuard(), 0.5f);
    EXPECT_EQ(pDirector->getWinSize(), Size(640, 960));
    // A node someone still holds outlives the director and is released afterwards.
    Node* pHeld = Node::create();
    pHeld->retain();
    pHeld->schedule([](float) {}, 0.0f, "tick");
    Director::destroyInstance();
    pHeld->release();

    // Fetched again because the old pointer refers to the destroyed instance. The new one has
    // neither view nor scene until someone sets them.
    pDirector = Director::getInstance();
    EXPECT_FALSE(pDirector->isDisplayStats());
    EXPECT_DOUBLE_EQ(pDirector->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_FLOAT_EQ(pDirector->getWidgetClickGuard(), 0.0f);
    EXPECT_FLOAT_EQ(pDirector->getScheduler()->getTimeScale(), 1.0f);
    EXPECT_EQ(pDirector->getOpenGLView(), nullptr);
    EXPECT_EQ(pDirector->getRunningScene(), nullptr);
    EXPECT_TRUE(pDirector->isAnimating());
}

namespace
{
// Records the launch and the frames it was driven for.
class RecordingApp : public Application
{
public:
    // Result of the next launch. Clearing it lets one app object go through the failed start as
    // well.
    bool bLaunchOk = true;
    std::vector<std::string> log;
    bool applicationDidFinishLaunching() override
    {
        log.push_back("launch");
        if (bLaunchOk)
        {
            Director::getInstance()->runWithScene(Scene::create());
        }
        return bLaunchOk;
    }
    void applicationDidEnterBackground() override
    {
        log.push_back("background");
        // Frames keep being counted while the animation is stopped, but they no longer step the
        // director.
        Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override
    {
        log.push_back("foreground");
        Director::getInstance()->startAnimation();
    }
};
} // namespace

TEST(ApplicationTest, RunDrivesFramesWithTheAnimationInterval)
{
    Director::destroyInstance();
    {
        // The app registers itself as the current application for as long as it exists. The inner
        // block ends its life early so that the lookup after it can be checked for null.
        RecordingApp app;
        EXPECT_EQ(Application::getInstance(), &app);
        // Called with the frame number, counting from 1. It stands in for the platform events that
        // would send the app to the background, bring it back and end it.
        auto hook = [&app](unsigned long nFrame)
        {
            if (nFrame == 3)
            {
                app.applicationDidEnterBackground();
            }
            if (nFrame == 5)
            {
                app.applicationWillEnterForeground();
            }
            if (nFrame == 10)
            {
                Director::getInstance()->end();
            }
        };
        // The limit of 20 is not reached, because end() stops the loop first. Ending this way
        // counts as a normal exit and returns 0.
        EXPECT_EQ(app.run(20, false, hook), 0);
        EXPECT_EQ(app.log, (std::vector<std::string>{"launch", "background", "foreground"}));
        EXPECT_EQ(app.getFramesRun(), 10u); // ended during frame 10
        // The animation is off for two of the ten frames, between the hook calls at 3 and 5,
        // leaving 8 steps. Simulated time counts steps, not frames: 8 x 1/60 = 0.133 seconds.
        EXPECT_EQ(app.getFramesStepped(), 8u);
        EXPECT_NEAR(app.getSimulatedSeconds(), 8.0 / 60.0, 1e-9);
        EXPECT_EQ(Director::getInstance()->getTotalFrames(), 8u);
        // The director was ended above, so the second run gets a new one.
        Director::destroyInstance();

        app.bLaunchOk = false;
        EXPECT_EQ(app.run(5, false), 1);
        // A failed launch returns 1 before any frame. The count is 0 and not the earlier 10, so it
        // starts over with each run.
        EXPECT_EQ(app.getFramesRun(), 0u);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
    Director::destroyInstance();
}
