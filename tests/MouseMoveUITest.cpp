/*
 * Drives the touch-trail overlay by injecting touches into the engine's dispatcher and checking
 * what the screen then shows. The fixture reads the effect table, creates the overlay and runs a
 * few steps, so that the trail's particle has started before a test uses it. A touch's begin plays
 * a burst, a move shows and places the trail, and an end or a cancel hides it. Running effects are
 * kept as event ids on the screen, which the tests turn back into objects through the event
 * manager.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/ScreenFixture.h"

#include "engine/EventDispatcher.h"
#include "engine/ParticleSystem.h"

#include "UI/framework/BaseEvent.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/MouseMoveUI.h"
#include "UI/framework/ParticleEffect.h"
#include "UI/framework/UIManager.h"
#include "tables/TableEffectCombin.h"

TEST_F(ScreenFixture, TouchTrailKeepsOneListenerAcrossShows)
{
    engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Counted before the screen exists, so the difference covers its creation and both shows; a
    // listener added per show would give more than nBefore + 1.
    const size_t nBefore = pDispatcher->getListenerCount();
    auto* pTrail = dynamic_cast<CMouseMoveUI*>(m_pUI->CreateUI(EUIType_MouseMoveUI));
    ASSERT_NE(pTrail, nullptr);
    ASSERT_NE(pTrail->GetTouchListener(), nullptr);
    pTrail->OnShowPanel();
    pTrail->OnShowPanel();
    EXPECT_EQ(pDispatcher->getListenerCount(), nBefore + 1);
}

namespace
{

// The touch trail with the repository's effect combinations and particle files, unless a
// test writes its own table first.
class MouseMoveUITest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(std::string(TEST_SOURCE_DIR) + "/res");
    }

    // The table has to be read before the screen is created, because the trail's combination comes
    // from it. A test that writes Data/EffectCombin.tab through m_res first gets its own rows. The
    // result is null if the screen has another type, so callers check it.
    CMouseMoveUI* CreateTrail()
    {
        CTableDataMgr::m_pInstance->ReadTable(TABLE_EFFECT_COMBIN, new CTableEffectCombin(),
                                              "Data/EffectCombin.tab");
        auto* pTrail = dynamic_cast<CMouseMoveUI*>(m_pUI->CreateUI(EUIType_MouseMoveUI));
        Run(3);
        return pTrail;
    }

    static CEventMgr* Events() { return CGameLogicMgr::m_pInstance->GetEventMgr(); }

    // The screen's running combinations of one row.
    static int CountCombins(CUIBase* pUI, int nCombinId)
    {
        int nCount = 0;
        for (int nId : pUI->GetEffectEvents())
        {
            // An id whose event is gone, or is no combination, casts to null and is not counted.
            auto* pCombin = dynamic_cast<CEffectCombinEvent*>(Events()->FindEvent(nId));
            if (pCombin != nullptr && pCombin->GetCombinId() == nCombinId)
                ++nCount;
        }
        return nCount;
    }

    static engine::EventDispatcher* Dispatcher()
    {
        return engine::Director::getInstance()->getEventDispatcher();
    }
};

TEST_F(MouseMoveUITest, ATapPlaysOneBurstEvenAfterRepeatedShowsAndBringsTheOverlayBack)
{
    CMouseMoveUI* pTrail = CreateTrail();
    ASSERT_NE(pTrail, nullptr);
    ASSERT_NE(pTrail->GetTrailParticle(), nullptr) << "the trail's particle part started";
    EXPECT_FALSE(pTrail->GetTrailParticle()->isVisible());
    // Extra shows must not add listeners: a second one would make the burst count below 2.
    pTrail->OnShowPanel();
    pTrail->OnShowPanel();
    // Another screen is current: the overlay is hidden.
    pTrail->SetPanelVisible(false);

    const engine::Vec2 at(200, 300);
    Dispatcher()->injectTouchBegan(1, at);
    EXPECT_TRUE(pTrail->GetVisible());
    EXPECT_EQ(CountCombins(pTrail, CMouseMoveUI::COMBIN_TOUCH_BURST), 1);
    // The touch ended without a move, so the trail stays hidden throughout.
    Dispatcher()->injectTouchEnded(1, at);
    EXPECT_FALSE(pTrail->GetTrailParticle()->isVisible());
    Run(2);
    auto* pBurst =
        dynamic_cast<CEffectCombinEvent*>(Events()->FindEvent(*pTrail->GetEffectEvents().rbegin()));
    ASSERT_NE(pBurst, nullptr);
    // Touches arrive in screen coordinates while the effect is placed inside the root widget,
    // hence the conversion.
    EXPECT_EQ(pBurst->GetPosition(), pTrail->GetRootWidget()->convertToNodeSpace(at));
}

TEST_F(MouseMoveUITest, ADragMovesTheTrailWhichHidesOnRelease)
{
    CMouseMoveUI* pTrail = CreateTrail();
    ASSERT_NE(pTrail, nullptr);
    engine::ParticleSystem* pParticle = pTrail->GetTrailParticle();
    ASSERT_NE(pParticle, nullptr);
    engine::Widget* pRoot = pTrail->GetRootWidget();

    Dispatcher()->injectTouchBegan(1, engine::Vec2(100, 100));
    // Hidden again after the begin, so that it must be the move that brings the overlay back.
    pTrail->SetPanelVisible(false);
    Dispatcher()->injectTouchMoved(1, engine::Vec2(150, 180));
    EXPECT_TRUE(pParticle->isVisible());
    EXPECT_TRUE(pTrail->GetVisible()) << "showing the trail shows the overlay";
    EXPECT_EQ(pParticle->getPosition(), pRoot->convertToNodeSpace(engine::Vec2(150, 180)));
    Dispatcher()->injectTouchMoved(1, engine::Vec2(170, 200));
    EXPECT_EQ(pParticle->getPosition(), pRoot->convertToNodeSpace(engine::Vec2(170, 200)));

    Dispatcher()->injectTouchEnded(1, engine::Vec2(170, 200));
    EXPECT_FALSE(pParticle->isVisible());
    // Release also parks the particle at (-10, -10) on the screen, besides hiding it.
    EXPECT_EQ(pParticle->getPosition(), pRoot->convertToNodeSpace(engine::Vec2(-10, -10)));

    Dispatcher()->injectTouchBegan(2, engine::Vec2(100, 100));
    Dispatcher()->injectTouchMoved(2, engine::Vec2(120, 120));
    EXPECT_TRUE(pParticle->isVisible());
    Dispatcher()->injectTouchCancelled(2, engine::Vec2(120, 120));
    EXPECT_FALSE(pParticle->isVisible());
}

TEST_F(MouseMoveUITest, TheTrailRestartsWhenItEndsAndDropsTheSystemItKept)
{
    CMouseMoveUI* pTrail = CreateTrail();
    ASSERT_NE(pTrail, nullptr);
    const int nFirstTrail = pTrail->GetTrailId();
    engine::ParticleSystem* pParticle = pTrail->GetTrailParticle();
    ASSERT_NE(pParticle, nullptr);
    // The test's own reference allows the count to be read after the effect and the trail have let
    // go.
    pParticle->retain();
    auto* pPart = dynamic_cast<CParticleEffect*>(Events()->FindEvent(pTrail->GetParticleEffectId()));
    ASSERT_NE(pPart, nullptr);

    // An endless system goes with its effect at once; the trail's hold keeps it valid
    // until the combination's end reaches the trail.
    pPart->StopPlay();
    EXPECT_EQ(pParticle->getReferenceCount(), 1u) << "only the test holds it now";
    // No step has run since StopPlay, so the restart happened inside that call: the new id is
    // there already, while the new particle is looked for after three more steps.
    EXPECT_NE(pTrail->GetTrailId(), 0);
    EXPECT_NE(pTrail->GetTrailId(), nFirstTrail);
    Run(3);
    ASSERT_NE(pTrail->GetTrailParticle(), nullptr);
    // Still held here, so a new system cannot reuse the old one's address.
    EXPECT_NE(pTrail->GetTrailParticle(), pParticle);
    pParticle->release();
}

TEST_F(MouseMoveUITest, ATrailWhoseParticlePartCannotStartIsNotRestarted)
{
    using testsupport::TabText;
    m_res.writeFile("Data/EffectCombin.tab",
                    TabText({{"Id", "Count", "Type1", "File1", "TriggerTime1", "Order1", "CallBack1"},
                             {"144", "1", "0", "Effect/none.plist", "0", "10", "1"}}));
    testing::internal::CaptureStdout();
    CMouseMoveUI* pTrail = CreateTrail();
    // Ten further steps give a repeated restart time to show up as additional log lines.
    Run(10);
    const std::string strOut = testing::internal::GetCapturedStdout();
    ASSERT_NE(pTrail, nullptr);
    EXPECT_EQ(pTrail->GetTrailId(), 0);
    EXPECT_EQ(pTrail->GetTrailParticle(), nullptr);
    EXPECT_TRUE(pTrail->GetEffectEvents().empty());
    size_t nLines = 0;
    // Moving one past each hit makes the next search start behind it; the loop ends at npos.
    for (size_t nPos = 0; (nPos = strOut.find("touch trail", nPos)) != std::string::npos; ++nPos)
        ++nLines;
    EXPECT_EQ(nLines, 1u) << strOut;

    // Touches still work without a trail.
    Dispatcher()->injectTouchBegan(1, engine::Vec2(10, 10));
    // There is no particle to show or move here, so the handlers just have to return.
    Dispatcher()->injectTouchMoved(1, engine::Vec2(20, 20));
    Dispatcher()->injectTouchEnded(1, engine::Vec2(20, 20));
}

} // namespace
