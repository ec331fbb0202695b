/*
 * Checks two small overlays: the shade that darkens and lightens the scene on a layer of its own,
 * and the memory text on layer 7. Time passes only through Run, so each stage of the fade can be
 * looked at between frames.
 */
#include <gtest/gtest.h>

#include "support/ScreenFixture.h"

#include "engine/Layout.h"
#include "engine/Text.h"

#include "UI/framework/MemShow.h"
#include "UI/framework/SceneShade.h"
#include "tables/ConfigInfo.h"

namespace
{

class SceneShadeMemShowTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        CConfigInfo* pRow = new CConfigInfo();
        pRow->SetId(64);
        // The fade time of the shade, short enough for five frames of Run to reach full darkness.
        pRow->SetInfo("0.5");
        CTableDataMgr::m_pInstance->GetTable(TABLE_CONFIG)->PushInfo(pRow);
    }
};

TEST_F(SceneShadeMemShowTest, TheShadeDarkensLightensAndHidesItsLayerAgain)
{
    engine::Layout* pLayer = m_pUI->GetLayerWidget(CSceneShade::LAYER_DEPTH);
    ASSERT_NE(pLayer, nullptr);
    ASSERT_FALSE(pLayer->isVisible());
    CSceneShade shade;
    ASSERT_TRUE(shade.PlayShade());
    engine::Layout* pShade = shade.GetShade();
    ASSERT_NE(pShade, nullptr);
    EXPECT_TRUE(pLayer->isVisible());
    EXPECT_EQ(pShade->getParent(), pLayer);
    Run(5);
    EXPECT_EQ(pShade->getOpacity(), 255) << "dark after the fade time";
    // Three frames further the shade is on its way back; after three more it has removed itself
    // and hidden the layer.
    Run(3);
    EXPECT_TRUE(shade.IsPlaying());
    EXPECT_LT(pShade->getOpacity(), 255);
    Run(3);
    EXPECT_FALSE(shade.IsPlaying());
    EXPECT_FALSE(pLayer->isVisible());
    EXPECT_EQ(pLayer->getChildrenCount(), 0u);
}

TEST_F(SceneShadeMemShowTest, TheShadeGoingWhilePlayingLeavesNothingBehind)
{
    engine::Layout* pLayer = m_pUI->GetLayerWidget(CSceneShade::LAYER_DEPTH);
    {
        CSceneShade shade;
        ASSERT_TRUE(shade.PlayShade());
        Run(2);
    }
    EXPECT_FALSE(pLayer->isVisible());
    EXPECT_EQ(pLayer->getChildrenCount(), 0u);
    // Nothing may still be running that would reach for the destroyed shade.
    Run(20);
}

TEST_F(SceneShadeMemShowTest, TheMemoryTextIsMadeOnceOnLayerSeven)
{
    CMemShow mem;
    // Without a text this does nothing, and the value is not kept: the text made afterwards is
    // empty.
    mem.ShowText(5);
    mem.CreateText();
    mem.CreateText();
    engine::Text* pText = mem.GetText();
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->getParent(), m_pUI->GetLayerWidget(7));
    EXPECT_EQ(m_pUI->GetLayerWidget(7)->getChildrenCount(), 1u);
    EXPECT_EQ(pText->getLocalZOrder(), 100);
    EXPECT_EQ(pText->getPosition(), engine::Vec2(50, 80));
    EXPECT_EQ(pText->getString(), "");
    mem.ShowText(123);
    EXPECT_EQ(pText->getString(), "123M");
}

} // namespace
