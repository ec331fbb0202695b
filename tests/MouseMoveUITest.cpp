#include <gtest/gtest.h>

#include "support/ScreenFixture.h"

#include "engine/EventDispatcher.h"

#include "MouseMoveUI.h"
#include "UIManager.h"

TEST_F(ScreenFixture, TouchTrailKeepsOneListenerAcrossShows)
{
    engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
    const size_t nBefore = pDispatcher->getListenerCount();
    auto* pTrail = dynamic_cast<CMouseMoveUI*>(m_pUI->CreateUI(EUIType_MouseMoveUI));
    ASSERT_NE(pTrail, nullptr);
    ASSERT_NE(pTrail->GetTouchListener(), nullptr);
    pTrail->OnShowPanel();
    pTrail->OnShowPanel();
    EXPECT_EQ(pDispatcher->getListenerCount(), nBefore + 1);
}
