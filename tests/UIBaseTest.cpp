/*
 * Checks how a screen binds the controls of its layout, hears touches, plays the click sound,
 * styles labels and keeps track of effects and blinks. A small panel class is handed to the
 * fixture's screen manager, and by the time it is back its binding and event setup have run. The
 * tests then read the panel's public pointers and flags. Taps travel through the engine's
 * dispatcher, and time passes in frames that a test asks for with Run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ConsoleCapture.h"
#include "support/ScreenFixture.h"

#include "engine/Button.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/LayoutReader.h"
#include "engine/Text.h"

#include "UI/framework/EffectMgr.h"
#include "UI/framework/UIBase.h"
#include "UI/framework/WaitEffect.h"

namespace
{

// A screen with the controls of the panel layout, two of which do not exist there.
class CTestPanel : public CUIBase
{
public:
    bool DoDataExchange() override
    {
        BindCtrl(m_pMissing, 99);
        BindCtrl(m_pButton, 11);
        BindCtrl(m_pTitle, 12);
        BindCtrl(m_pBox, 20);
        // m_pBox has to be bound by the line above, since the search for tag 21 runs inside it.
        BindCtrl(m_pInBox, m_pBox, 21);
        // m_pNoBox is never bound and stays null, so this covers a search in a container that is
        // not there: the result has to be null and tag 97 reported.
        BindCtrl(m_pInMissingBox, m_pNoBox, 97);
        BindCtrl(m_pFirst, 10);
        return true;
    }
    bool DoEventAdd() override
    {
        // The null button leads the list. AddTouchEvents gives up on it and returns false, which
        // leaves the two good buttons behind it without a listener.
        m_bEventsAdded = AddTouchEvents<CTestPanel>({{m_pMissing, &CTestPanel::OnTouch},
                                                     {m_pButton, &CTestPanel::OnTouch},
                                                     {m_pInBox, &CTestPanel::OnTouch}});
        return m_bEventsAdded;
    }
    void OnTouch(engine::Ref* pSender, engine::TouchEventType eType)
    {
        // A tap sends a began and an ended event; counting just the ended one gives a single entry
        // for each tap.
        if (IsTouchEnded(eType))
            m_vecTouched.push_back(pSender);
    }

    engine::Button* m_pMissing = nullptr;
    engine::Button* m_pButton = nullptr;
    engine::Text* m_pTitle = nullptr;
    engine::Layout* m_pBox = nullptr;
    engine::Layout* m_pNoBox = nullptr;
    engine::Button* m_pInBox = nullptr;
    engine::Button* m_pInMissingBox = nullptr;
    engine::Button* m_pFirst = nullptr;
    // Starts as true, so that a false value proves that DoEventAdd ran and failed.
    bool m_bEventsAdded = true;
    std::vector<engine::Ref*> m_vecTouched;
};

class UIBaseTest : public ScreenFixture
{
protected:
    // The manager takes the ready-made object and must return that same pointer. The tests never
    // release such a panel directly; they go through ReleaseUI or leave it to the manager.
    CTestPanel* MakePanel(EUIType eType = EUIType_ActivityUI)
    {
        CTestPanel* pPanel = new CTestPanel();
        EXPECT_EQ(pPanel, m_pUI->CreateUI(eType, pPanel));
        m_pUI->AddChildPannel(pPanel);
        return pPanel;
    }

    // Both events carry touch id 1 and the same point, so the dispatcher sees one touch that
    // starts and ends on the widget.
    void Tap(engine::Widget* pWidget)
    {
        engine::Vec2 point = pWidget->getWorldPosition();
        engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
        pDispatcher->injectTouchBegan(1, point);
        pDispatcher->injectTouchEnded(1, point);
    }
};

TEST_F(UIBaseTest, AMissingFirstButtonIsReportedAndStopsEveryListener)
{
    // The capture has to start before the panel is made, because the errors are printed while it
    // binds.
    testsupport::ConsoleCapture console;
    CTestPanel* pPanel = MakePanel();
    std::string strOut = console.take();

    EXPECT_NE(std::string::npos, strOut.find("Error: ID:(99) relating dialog control invalid.\n"));
    EXPECT_NE(std::string::npos, strOut.find("Error: ID:(97) relating dialog control invalid.\n"));
    EXPECT_EQ(std::string::npos, strOut.find("ID:(11)"));
    ASSERT_NE(nullptr, pPanel->m_pButton) << "binding went on after the missing control";
    ASSERT_NE(nullptr, pPanel->m_pInBox) << "found inside its bound container";
    EXPECT_EQ(nullptr, pPanel->m_pInMissingBox);
    EXPECT_FALSE(pPanel->m_bEventsAdded);

    // No listener on the buttons after the missing one, but their click sound is there.
    Tap(pPanel->m_pButton);
    Tap(pPanel->m_pInBox);
    EXPECT_TRUE(pPanel->m_vecTouched.empty());
    std::vector<engine::AudioEngine::Call> vecCalls = engine::AudioEngine::getInstance()->getCalls();
    // Two taps give two sounds, one for each button, although neither tap reached OnTouch.
    ASSERT_EQ(2u, vecCalls.size());
    EXPECT_EQ("playEffect", vecCalls[0].strOp);
    EXPECT_EQ("Sound/click.wav", vecCalls[0].strFile);
}

TEST_F(UIBaseTest, BoundLabelsTakeTheOutlineAndShadowOfTheirColour)
{
    CTestPanel* pPanel = MakePanel();
    engine::Label* pTitle = pPanel->m_pFirst->getTitleRenderer();
    EXPECT_TRUE(pTitle->isOutlineEnabled());
    EXPECT_EQ(40, pTitle->getOutlineColor().r);
    EXPECT_EQ(2, pTitle->getOutlineSize());
    EXPECT_TRUE(pTitle->isShadowEnabled());

    // The shadow offset is the matched record's; the switch is the first record's.
    engine::Label* pText = pPanel->m_pTitle->getLabel();
    EXPECT_EQ(3, pText->getOutlineSize());
    EXPECT_EQ(4.0f, pText->getShadowOffset().width);
    EXPECT_EQ(-4.0f, pText->getShadowOffset().height);
    EXPECT_EQ(10, pText->getShadowColor().r);

    // A colour that no record has keeps its plain look.
    EXPECT_FALSE(pPanel->m_pButton->getTitleRenderer()->isOutlineEnabled());
}

TEST_F(UIBaseTest, TheRootNeverGetsTheClickSoundEvenAsAButton)
{
    m_res.writeFile("UI/ButtonRoot.ExportJson", R"({"root": {"class": "Button", "tag": 1, "x": 320, "y": 480,
        "width": 100, "height": 100}})");
    // This screen never goes to the manager, so the test itself has to call InitUI and give up its
    // reference with release at the end.
    CUIBase* pScreen = new CUIBase();
    engine::Widget* pRoot = engine::LayoutReader::widgetFromJsonFile("UI/ButtonRoot.ExportJson");
    ASSERT_NE(nullptr, pRoot);
    m_pMain->addChild(pRoot);
    pScreen->InitUI(pRoot);
    Tap(pRoot);
    EXPECT_TRUE(engine::AudioEngine::getInstance()->getCalls().empty());
    pScreen->release();
}

TEST_F(UIBaseTest, TrackedEffectsLeaveWhenTheyEndAndStopWithTheScreen)
{
    CTestPanel* pPanel = MakePanel();
    CEffectMgr* pEffects = CGameLogicMgr::m_pInstance->GetEffectMgr();
    // A null effect yields id 0, and the set compared below shows that it is not tracked.
    EXPECT_EQ(0, pPanel->PlayEffectEvent(nullptr));

    int nShort = pPanel->PlayEffectEvent(new CWaitEffect(pPanel->GetRootWidget(), 0.2f, false));
    int nLong = pPanel->PlayEffectEvent(new CWaitEffect(pPanel->GetRootWidget(), 50.0f, false));
    EXPECT_EQ((std::set<int>{nShort, nLong}), pPanel->GetEffectEvents());
    Run(5);
    EXPECT_EQ(std::set<int>{nLong}, pPanel->GetEffectEvents()) << "the short one ended by itself";

    // Releasing the screen stops what still runs.
    m_pUI->ReleaseUI(EUIType_ActivityUI);
    // ReleaseUI only queues the screen. The end of this frame destroys it, which stops the 50 s
    // effect long before its time.
    Run(1);
    EXPECT_EQ(nullptr, m_pUI->GetUI(EUIType_ActivityUI));
    EXPECT_FALSE(pEffects->ContainEffect(nLong));
    Run(2);
    EXPECT_EQ(0u, pEffects->GetEffectCount());
}

TEST_F(UIBaseTest, BlinksRunTheirCountOrForeverAndStopByDirectChildTag)
{
    CTestPanel* pPanel = MakePanel();
    // Configuration float 52 is 0.2 s: each blink lasts 0.1 + 0.2 + 0.2 s.
    pPanel->PlayActionBlink(pPanel->m_pButton, 3);
    pPanel->PlayActionBlink(pPanel->m_pTitle, 0);
    pPanel->PlayActionBlink(pPanel->m_pInBox, -1);
    // Three blinks take 3 x 0.5 = 1.5 s: still running after 14 frames and over after 16, so a
    // frame here is about 0.1 s.
    Run(14);
    EXPECT_EQ(1u, pPanel->m_pButton->getNumberOfRunningActions());
    Run(2);
    EXPECT_EQ(0u, pPanel->m_pButton->getNumberOfRunningActions());
    Run(100);
    // A count of 0 has no end, just like the -1 on the nested button: both outlast the hundred
    // extra frames.
    EXPECT_EQ(1u, pPanel->m_pTitle->getNumberOfRunningActions());

    pPanel->StopAction(12);
    EXPECT_EQ(0u, pPanel->m_pTitle->getNumberOfRunningActions());
    // The container's button is no direct child of the root: it goes on blinking.
    pPanel->StopAction(21);
    EXPECT_EQ(1u, pPanel->m_pInBox->getNumberOfRunningActions());
    EXPECT_EQ(1u, pPanel->GetBlinkTags().count(21));
    // ClearAction empties the tag set but does not reach the nested button either, so an empty set
    // is no proof that nothing blinks.
    pPanel->ClearAction();
    EXPECT_TRUE(pPanel->GetBlinkTags().empty());
    EXPECT_EQ(1u, pPanel->m_pInBox->getNumberOfRunningActions());
}

} // namespace
