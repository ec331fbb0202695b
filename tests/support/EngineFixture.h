#pragma once

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"

// A fresh director with a 640 x 960 view and a running scene; torn down after each
// test so no engine state leaks between tests.
class EngineFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Director::destroyInstance();
        engine::Director* pDirector = engine::Director::getInstance();
        pDirector->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, 640, 960), 1.0f));
        pDirector->getOpenGLView()->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FIXED_WIDTH);
        m_pScene = engine::Scene::create();
        pDirector->runWithScene(m_pScene);
    }
    void TearDown() override { engine::Director::destroyInstance(); }

    static void frames(int nCount, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < nCount; ++i)
        {
            engine::Director::getInstance()->step(dt);
        }
    }

    engine::Scene* m_pScene = nullptr;
};
