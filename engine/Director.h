#pragma once

#include "engine/Size.h"
#include "engine/Vec2.h"

namespace engine
{

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;

// Runs one scene and drives the frames. Owns the scheduler, the action manager, the
// event dispatcher, the GL view and the running scene.
class Director
{
public:
    static Director* getInstance();
    // Ends the scene, drops every action, schedule and listener, drains the
    // autorelease pool and deletes the director; the next getInstance() starts afresh.
    static void destroyInstance();
    // The director if one exists, without making one.
    static Director* peekInstance();

    GLView* getOpenGLView() const { return m_pOpenGLView; }
    void setOpenGLView(GLView* pView);

    void setDisplayStats(bool bDisplay) { m_bDisplayStats = bDisplay; }
    bool isDisplayStats() const { return m_bDisplayStats; }
    void setAnimationInterval(double dInterval);
    double getAnimationInterval() const { return m_dAnimationInterval; }

    // With no running scene the scene starts at once; otherwise as replaceScene.
    void runWithScene(Scene* pScene);
    // The switch happens at the end of the next step, so the old scene is never torn
    // down under a callback of its own.
    void replaceScene(Scene* pScene);
    Scene* getRunningScene() const { return m_pRunningScene; }

    Scheduler* getScheduler() const { return m_pScheduler; }
    ActionManager* getActionManager() const { return m_pActionManager; }
    EventDispatcher* getEventDispatcher() const { return m_pEventDispatcher; }

    // The design size; the frame size until a design resolution is set; zero without
    // a GL view.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // A stopped director's step does nothing at all.
    void stopAnimation() { m_bAnimating = false; }
    void startAnimation() { m_bAnimating = true; }
    bool isAnimating() const { return m_bAnimating; }

    // Exactly one frame: main-thread functions, scheduled updates, timers and actions
    // (by the scheduler), a pending scene switch, then the autorelease pool drains.
    void step(float dt);
    unsigned long getTotalFrames() const { return m_nTotalFrames; }
    float getDeltaTime() const { return m_fDeltaTime; }
    // Sum of the frame times given to step (unscaled): the widgets' clock.
    double getTotalTime() const { return m_dTotalTime; }

    // Ends the running scene (onExit, cleanup; freed when the pool drains). The run
    // loop stops once the director is ended; running a scene again clears the flag.
    void end();
    bool isEnded() const { return m_bEnded; }

    // Minimum time between two releases of one widget; the widgets read it.
    void setWidgetClickGuard(float fSeconds) { m_fWidgetClickGuard = fSeconds < 0.0f ? 0.0f : fSeconds; }
    float getWidgetClickGuard() const { return m_fWidgetClickGuard; }

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

private:
    Director();
    ~Director();
    void init();
    void setNextScene();

    GLView* m_pOpenGLView = nullptr;
    Scheduler* m_pScheduler = nullptr;
    ActionManager* m_pActionManager = nullptr;
    EventDispatcher* m_pEventDispatcher = nullptr;
    Scene* m_pRunningScene = nullptr;
    Scene* m_pNextScene = nullptr;

    bool m_bDisplayStats = false;
    double m_dAnimationInterval = 1.0 / 60.0;
    bool m_bAnimating = true;
    bool m_bEnded = false;
    unsigned long m_nTotalFrames = 0;
    float m_fDeltaTime = 0.0f;
    double m_dTotalTime = 0.0;
    float m_fWidgetClickGuard = 0.0f;
};

} // namespace engine
