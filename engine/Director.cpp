/*
 * Keeps the single director and moves it from frame to frame. Each step runs the scheduler, which
 * also drives the actions, then carries out a pending scene switch and drains the autorelease
 * pool. Scenes are retained while running or pending and autoreleased on leaving, so an outgoing
 * scene lives until that drain. Shutdown ends the scene and drains the pool while the scheduler
 * and dispatcher still exist, and only then deletes them.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/PoolManager.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace engine
{

namespace
{
Director* s_pDirector = nullptr;
}

Director* Director::getInstance()
{
    if (!s_pDirector)
    {
        // Stored before init runs, so that a getInstance call made during init gets this object
        // and does not build a second one.
        s_pDirector = new Director();
        s_pDirector->init();
    }
    return s_pDirector;
}

Director* Director::peekInstance()
{
    return s_pDirector;
}

Director::Director() = default;

void Director::init()
{
    m_pScheduler = new Scheduler();
    m_pActionManager = new ActionManager();
    m_pEventDispatcher = new EventDispatcher();
    ActionManager* pActionManager = m_pActionManager;
    // Actions are run as a scheduled update, so step needs no separate call for them.
    m_pScheduler->scheduleUpdate(pActionManager, Scheduler::PRIORITY_SYSTEM, false,
                                 [pActionManager](float dt) { pActionManager->update(dt); });
}

void Director::destroyInstance()
{
    Director* pDirector = s_pDirector;
    if (!pDirector)
    {
        return;
    }
    // end only autoreleases the scene; the drain below is what lets go of it.
    pDirector->end();
    pDirector->m_pActionManager->removeAllActions();
    pDirector->m_pEventDispatcher->removeAllEventListeners();
    PoolManager::getInstance()->drain();
    // Nodes die above while the scheduler and dispatcher still exist.
    s_pDirector = nullptr;
    delete pDirector;
    PoolManager::destroyInstance();
}

Director::~Director()
{
    if (m_pOpenGLView)
    {
        m_pOpenGLView->release();
        m_pOpenGLView = nullptr;
    }
    delete m_pEventDispatcher;
    delete m_pActionManager;
    delete m_pScheduler;
}

void Director::setOpenGLView(GLView* pView)
{
    if (pView == m_pOpenGLView)
    {
        return;
    }
    // Takes the new reference before giving up the old one.
    if (pView)
    {
        pView->retain();
    }
    if (m_pOpenGLView)
    {
        m_pOpenGLView->release();
    }
    m_pOpenGLView = pView;
}

void Director::setAnimationInterval(double dInterval)
{
    // Zero and negative intervals are ignored and the earlier value stays.
    if (dInterval > 0.0)
    {
        m_dAnimationInterval = dInterval;
    }
}

void Director::runWithScene(Scene* pScene)
{
    if (!pScene)
    {
        return;
    }
    if (m_pRunningScene)
    {
        replaceScene(pScene);
        return;
    }
    m_bEnded = false;
    pScene->retain();
    m_pRunningScene = pScene;
    pScene->onEnter();
    pScene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* pScene)
{
    if (!pScene)
    {
        return;
    }
    if (!m_pRunningScene)
    {
        runWithScene(pScene);
        return;
    }
    // Retained before the earlier pending scene is released, so asking twice for the same scene
    // cannot free it. The last request wins: with B and then C asked for in one frame, B is
    // dropped without ever being entered.
    pScene->retain();
    if (m_pNextScene)
    {
        m_pNextScene->release();
    }
    m_pNextScene = pScene;
}

void Director::setNextScene()
{
    Scene* pOld = m_pRunningScene;
    // The pending reference becomes the running one, so no retain is needed. The old scene's exit
    // callbacks already see the new scene as running.
    m_pRunningScene = m_pNextScene;
    m_pNextScene = nullptr;
    if (pOld && pOld != m_pRunningScene)
    {
        pOld->onExitTransitionDidStart();
        pOld->onExit();
        pOld->cleanup();
        pOld->autorelease();
    }
    else if (pOld)
    {
        // The scene was retained once as running and once as pending; it goes on without exit or
        // enter calls.
        pOld->release(); // the same scene again: drop the extra reference
        return;
    }
    m_pRunningScene->onEnter();
    m_pRunningScene->onEnterTransitionDidFinish();
}

Size Director::getWinSize() const
{
    return m_pOpenGLView ? m_pOpenGLView->getDesignResolutionSize() : Size::ZERO;
}

Size Director::getVisibleSize() const
{
    return m_pOpenGLView ? m_pOpenGLView->getVisibleSize() : Size::ZERO;
}

Vec2 Director::getVisibleOrigin() const
{
    return m_pOpenGLView ? m_pOpenGLView->getVisibleOrigin() : Vec2::ZERO;
}

void Director::step(float dt)
{
    if (!m_bAnimating)
    {
        return;
    }
    m_fDeltaTime = dt;
    m_dTotalTime += dt;
    m_pScheduler->update(dt);
    // Callbacks in the update may have asked for a scene or ended the director, so both are
    // checked after it.
    if (m_pNextScene && !m_bEnded)
    {
        setNextScene();
    }
    ++m_nTotalFrames;
    PoolManager::getInstance()->drain();
}

void Director::end()
{
    m_bEnded = true;
    if (m_pNextScene)
    {
        m_pNextScene->release();
        m_pNextScene = nullptr;
    }
    // The pointer is cleared before the exit calls, so they see no running scene and a second end
    // finds nothing to do.
    if (Scene* pScene = m_pRunningScene)
    {
        m_pRunningScene = nullptr;
        pScene->onExitTransitionDidStart();
        pScene->onExit();
        pScene->cleanup();
        pScene->autorelease();
    }
}

} // namespace engine
