#include <gtest/gtest.h>

#include <vector>

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Layout.h"
#include "engine/Scene.h"

#include "play/PlayDriver.h"

// The play driver's touch: at the control's centre, through the GL view's mapping.

namespace
{

TEST(PlayDriverTest, ATouchLandsOnTheControlsCentreUnderACroppedScaledView)
{
    engine::Director* pDirector = engine::Director::getInstance();
    // A square frame over a tall design: scaled up and cropped, the view's origin off zero.
    engine::GLView* pView = engine::GLView::createWithRect("t", engine::Rect(0, 0, 1000, 1000), 1.0f);
    pView->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::NO_BORDER);
    pDirector->setOpenGLView(pView);
    engine::Scene* pScene = engine::Scene::create();
    engine::Layout* pRoot = engine::Layout::create();
    pRoot->setContentSize(engine::Size(640, 960));
    pScene->addChild(pRoot);
    // Two small buttons side by side: a touch off by a few points lands on the wrong one.
    std::vector<int> vTouched;
    engine::Button* pButtons[2] = {engine::Button::create(), engine::Button::create()};
    for (int i = 0; i < 2; ++i)
    {
        pButtons[i]->ignoreContentAdaptWithSize(false);
        pButtons[i]->setContentSize(engine::Size(20, 20));
        pButtons[i]->setAnchorPoint(engine::Vec2(0, 0));
        pButtons[i]->setPosition(engine::Vec2(300 + 20 * i, 500));
        pButtons[i]->setTouchEnabled(true);
        pButtons[i]->addTouchEventListener(
            [&vTouched, i](engine::Ref*, engine::TouchEventType eType)
            {
                if (eType == engine::TOUCH_EVENT_ENDED)
                    vTouched.push_back(i);
            });
        pRoot->addChild(pButtons[i]);
    }
    pDirector->runWithScene(pScene);
    pDirector->step(1.0f / 60);

    float fX = 0.0f;
    float fY = 0.0f;
    ASSERT_TRUE(play::CPlayDriver::ScreenCentre(pButtons[1], fX, fY));
    const engine::Vec2 world = pView->convertScreenToWorld(engine::Vec2(fX, fY));
    EXPECT_NEAR(330.0f, world.x, 1e-3f);
    EXPECT_NEAR(510.0f, world.y, 1e-3f);
    EXPECT_TRUE(play::CPlayDriver::Touch(pButtons[1]));
    EXPECT_TRUE(play::CPlayDriver::Touch(pButtons[0]));
    EXPECT_EQ((std::vector<int>{1, 0}), vTouched);

    // A control that is not shown is not touched.
    pButtons[0]->setVisible(false);
    EXPECT_FALSE(play::CPlayDriver::Touch(pButtons[0]));
    pButtons[1]->setVisible(true);
    pRoot->setVisible(false);
    EXPECT_FALSE(play::CPlayDriver::Touch(pButtons[1]));
    EXPECT_EQ(2u, vTouched.size());
    engine::Director::destroyInstance();
}

} // namespace
