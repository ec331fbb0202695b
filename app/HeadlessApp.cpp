/*
 * Starts the engine with a 640 by 960 design and an empty scene, and stops or restarts the
 * director's animation as the application leaves or returns to the foreground.
 */
#include "HeadlessApp.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"

using namespace engine;

bool HeadlessApp::applicationDidFinishLaunching() {
    Director* pDirector = Director::getInstance();
    if (!pDirector->getOpenGLView()) {
        pDirector->setOpenGLView(GLView::createWithRect("My Game", Rect(0, 0, 640, 960), 1.0f));
    }
    pDirector->setDisplayStats(false);
    pDirector->setAnimationInterval(1.0 / 60.0);
    GLView* pView = pDirector->getOpenGLView();
    Size frame = pView->getFrameSize();
    // A 1280x960 frame gives 2.0 > 1.0, so the height is fixed; 640x1136 gives 1.0 against 1.18,
    // so the width is.
    ResolutionPolicy policy =
        frame.width / 640.0f > frame.height / 960.0f ? ResolutionPolicy::FIXED_HEIGHT : ResolutionPolicy::FIXED_WIDTH;
    pView->setDesignResolutionSize(640, 960, policy);
    pDirector->runWithScene(Scene::create());
    return true;
}

void HeadlessApp::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void HeadlessApp::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }
