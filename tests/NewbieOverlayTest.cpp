/*
 * Injects touches while the tutorial overlay or the plot panel lies over an ordinary screen, and
 * checks who hears them: the button below, the step engine or nobody. Newbie_Enter shows a step,
 * its panel then decides whether a touch is swallowed, passed on or turned into a step key, and
 * frames are run where a delay, the pointer or typed text needs time. Button events and step keys
 * share one log, so a test can compare their order as well as their presence. The panels must be
 * made by entering a step or by CreateNoviceUI before they are looked up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/ScreenFixture.h"
#include "support/TableRecords.h"

#include "engine/Armature.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ImageView.h"
#include "engine/Text.h"

#include "UI/framework/UIBase.h"
#include "UI/tutorial/NewbieUI.h"
#include "UI/tutorial/PlotUI.h"
#include "core/MsgCenterMgr.h"
#include "game/Player.h"
#include "tables/EffectCombin.h"
#include "tables/NewbieInfo.h"
#include "tables/Plot.h"
#include "tables/TableEffectCombin.h"
#include "tables/UIConfig.h"
#include "tutorial/NewbieLogic.h"

namespace
{

// Writes one line per key it hears into a shared log.
class CKeyLog : public engine::Ref
{
public:
    // The log belongs to the fixture and is held by reference, which lets key lines and button
    // lines mix in the order they happen.
    CKeyLog(std::vector<std::string>& vecLog, std::string strKey)
        : m_vecLog(vecLog)
        , m_strKey(std::move(strKey))
    {
    }
    void OnPost(CMsgParam& param) { m_vecLog.push_back(m_strKey + " " + std::to_string(param.m_nInt)); }

private:
    std::vector<std::string>& m_vecLog;
    std::string m_strKey;
};

using Log = std::vector<std::string>;

// The tutorial overlay and the plot panel on screen type 10 (the "Panel" layout: buttons 10
// at (100, 100) and 11 at (300, 100), both 80 x 40, anchored at their centre), with the
// shipped plot layout and pointer combination. Steps: 1 highlights button 10; 2 the same
// with "Delay" 2 s; 3 a story line of kind 2, 4 one of kind 3, 5 one of kind 1 with
// "Delay" 2 s. Every touch the two buttons get and every step key lands in one log.
class NewbieOverlayTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        CPlayer::m_pInstance = new CPlayer();
        // The shipped files are copied into the test's resource folder under their own relative
        // paths. This comes before ReadTable and before a step makes a panel that could need them.
        for (const char* szFile :
             {"UI/PlotUI.ExportJson", "Effect/newbie/newbie_pointer.ExportJson", "Data/EffectCombin.tab"})
            m_res.writeFile(szFile,
                            testsupport::TempDir::readFile(std::string(TEST_SOURCE_DIR) + "/res/" + szFile));
        CTableDataMgr::m_pInstance->ReadTable(TABLE_EFFECT_COMBIN, new CTableEffectCombin(),
                                              "Data/EffectCombin.tab");
        // The orders place the plot panel (10) and the overlay (11) above the ordinary screen (2),
        // so touches meet them before the buttons.
        AddScreenRow(EUIType_PlotUI, "PlotUI", 10);
        AddScreenRow(EUIType_NewbieUI, "NewbieUI", 11);
        AddScreenRow(SCREEN, "Panel", 2);
        AddStep(1, 0, "");
        AddStep(2, 0, "")->SetDelayTime(2.0f);
        AddPlot(30, 2);
        AddPlot(40, 3);
        AddPlot(50, 1);
        AddStep(3, 1, "30");
        AddStep(4, 1, "40");
        AddStep(5, 1, "50")->SetDelayTime(2.0f);

        CUIBase* pPanel = new CUIBase();
        m_pUI->CreateUI(SCREEN, pPanel);
        m_pUI->AddChildPannel(pPanel);
        pPanel->SetPanelVisible(true);
        m_pScreen = pPanel;
        // The event type is logged as a number, 0 for began and 2 for ended, which is what Began
        // and Ended spell. A move or a cancel passed on would appear as an extra line and fail the
        // comparison.
        for (int nTag : {10, 11})
        {
            Button(nTag)->addTouchEventListener(
                [this, nTag](engine::Ref*, engine::TouchEventType eType)
                { m_vecLog.push_back("button " + std::to_string(nTag) + " " + std::to_string(eType)); });
        }
        CGameLogicMgr::m_pInstance->GetNewbieLogic()->Init();
        for (const char* szKey : {"Newbie_UserComplete", "Click_Plot"})
        {
            m_vecKeys.push_back(new CKeyLog(m_vecLog, szKey));
            MsgCenter()->RegisterMsg(szKey, m_vecKeys.back(), &CKeyLog::OnPost);
        }
    }
    void TearDown() override
    {
        // The logs leave the message centre before they are released, so it does not keep a
        // pointer to a deleted target.
        for (CKeyLog* pKey : m_vecKeys)
        {
            MsgCenter()->RemoveRegister(pKey);
            pKey->release();
        }
        CPlayer::DestroyInstance();
        ScreenFixture::TearDown();
    }

    static constexpr EUIType SCREEN = EUIType_ActivityFubenListUI;

    static void AddScreenRow(EUIType eType, const char* szName, int nOrder)
    {
        CUIConfig* pRow = testsupport::AddTableRecord<CUIConfig>(TABLE_UI_CONFIG, eType);
        pRow->SetName(szName);
        pRow->SetOrder(nOrder);
    }
    // Each step points at button 10 of the screen, the story lines too, so type 0 or 1 alone
    // decides between a highlight and a line. Returning the row lets a caller add a delay or
    // completion event.
    static CNewbieInfo* AddStep(int nStep, int nType, const char* szParam)
    {
        CNewbieInfo* pInfo = testsupport::AddTableRecord<CNewbieInfo>(TABLE_NEWBIE, nStep);
        pInfo->SetNewbieType(nType);
        pInfo->SetParam(szParam);
        pInfo->SetGroupId(1);
        pInfo->SetPanelId(SCREEN);
        pInfo->SetFindType(1);
        pInfo->SetFindParam("10");
        return pInfo;
    }
    static void AddPlot(int nId, int nKind)
    {
        CPlot* pPlot = testsupport::AddTableRecord<CPlot>(TABLE_PLOT, nId);
        pPlot->SetPanelType(nKind);
        pPlot->SetPos(engine::Vec2(20.0f, 600.0f)); // clear of the buttons
        pPlot->SetContent("Hi");
        // "Hi" has two units, so each takes 0.1 s to appear.
        pPlot->SetTime(0.2f);
    }
    engine::Widget* Button(int nTag) const { return m_pScreen->GetRootWidget()->getWidgetChildByTag(nTag); }
    static CMsgCenterMgr* MsgCenter() { return CGameLogicMgr::m_pInstance->GetMsgCenterMgr(); }
    static void Enter(int nStep) { MsgCenter()->DispatchMsg("Newbie_Enter", nStep); }
    // Looks the panel up by type on each call; a test should check for null before it uses the
    // result.
    CNewbieUI* Overlay() const { return m_pUI->FindUI<CNewbieUI>(EUIType_NewbieUI); }
    CPlotUI* Plot() const { return m_pUI->FindUI<CPlotUI>(EUIType_PlotUI); }
    static bool Done(int nStep) { return CPlayer::m_pInstance->m_NewbieCom.IsStepDone(1, nStep); }

    static engine::EventDispatcher* Dispatcher()
    {
        return engine::Director::getInstance()->getEventDispatcher();
    }
    // A complete tap: began and ended carry the same touch id and point, with no move and no frame
    // between them. Tests that need either inject the parts themselves.
    static void Touch(const engine::Vec2& at)
    {
        Dispatcher()->injectTouchBegan(1, at);
        Dispatcher()->injectTouchEnded(1, at);
    }
    Log TakeLog()
    {
        Log log;
        log.swap(m_vecLog);
        return log;
    }
    static std::string Began(int nTag) { return "button " + std::to_string(nTag) + " 0"; }
    static std::string Ended(int nTag) { return "button " + std::to_string(nTag) + " 2"; }

    CUIBase* m_pScreen = nullptr;
    std::vector<std::string> m_vecLog;
    std::vector<CKeyLog*> m_vecKeys;
    // The centres of buttons 10 and 11, far enough apart that a touch on one never falls on the
    // other.
    const engine::Vec2 m_ptOn{100.0f, 100.0f};
    const engine::Vec2 m_ptOther{300.0f, 100.0f};
};

TEST_F(NewbieOverlayTest, OnlyTheHighlightedControlIsTouchedAndItActsBeforeTheStepHears)
{
    Enter(1);
    ASSERT_NE(nullptr, Overlay());
    EXPECT_TRUE(Overlay()->GetVisible());
    EXPECT_TRUE(Overlay()->IsReady());
    // The pointer is asked for only after a few frames, to give its effect time to start.
    Run(3);
    ASSERT_NE(nullptr, Overlay()->GetPointer()) << "combination 127 starts the pointer armature";
    EXPECT_TRUE(Overlay()->GetPointer()->isVisible());
    // The pointer's position is relative to the touch node, so the button's centre is converted
    // from screen space before the two are compared.
    EXPECT_EQ(Overlay()->GetTouchNode()->convertToNodeSpaceAR(m_ptOn),
              Overlay()->GetPointer()->getPosition());

    Touch(m_ptOther); // swallowed: the button below hears nothing
    EXPECT_EQ(Log{}, TakeLog());
    EXPECT_FALSE(Done(1));

    Touch(m_ptOn);
    // The order matters: the button gets both halves of the tap before the step is told, so the
    // button's own action has run by the time the step completes.
    EXPECT_EQ((Log{Began(10), Ended(10), "Newbie_UserComplete 1"}), TakeLog());
    EXPECT_TRUE(Done(1));
    EXPECT_FALSE(Overlay()->GetVisible());
    // The listener goes away together with the overlay, which is why the next touch reaches button
    // 11.
    EXPECT_EQ(nullptr, Overlay()->GetTouchListener());

    // Hidden, the overlay lets everything through.
    Touch(m_ptOther);
    EXPECT_EQ((Log{Began(11), Ended(11)}), TakeLog());
}

TEST_F(NewbieOverlayTest, ADragIsNotPassedOnButItsEndStillActs)
{
    Enter(1);
    // The touch ends at (110, 100). Button 10 is 80 x 40 around (100, 100) and so covers x from 60
    // to 140, which leaves the end inside it. The two moves must add no lines to the log.
    Dispatcher()->injectTouchBegan(1, m_ptOn);
    Dispatcher()->injectTouchMoved(1, m_ptOn + engine::Vec2(5.0f, 5.0f));
    Dispatcher()->injectTouchMoved(1, m_ptOn + engine::Vec2(10.0f, 0.0f));
    Dispatcher()->injectTouchEnded(1, m_ptOn + engine::Vec2(10.0f, 0.0f));
    EXPECT_EQ((Log{Began(10), Ended(10), "Newbie_UserComplete 1"}), TakeLog());
}

TEST_F(NewbieOverlayTest, ShownWithNothingHighlightedTheOverlayPassesEveryTouch)
{
    // Shows the overlay without entering a step, so there is no highlighted control and nothing to
    // hold touches back for.
    m_pUI->CreateNoviceUI();
    m_pUI->ShowPanelDirect(EUIType_NewbieUI);
    Touch(m_ptOn);
    EXPECT_EQ((Log{Began(10), Ended(10)}), TakeLog());
}

TEST_F(NewbieOverlayTest, ThePointerFollowsAMovingControlFromTheNextFrame)
{
    Enter(1);
    Run(3);
    // The button is moved while its step is on show; a single frame must be enough for the pointer
    // to catch up.
    Button(10)->setPosition(engine::Vec2(200.0f, 300.0f));
    Run(1);
    EXPECT_EQ(Overlay()->GetTouchNode()->convertToNodeSpaceAR(engine::Vec2(200.0f, 300.0f)),
              Overlay()->GetPointer()->getPosition());
}

// A touch the control never saw begin must not act: a disabled control, or a touch begun
// while the step's "Delay" ran and ended after it.
TEST_F(NewbieOverlayTest, AnEndWhoseBeganWasNotPassedNeverCompletesTheStep)
{
    // A disabled button cannot take the began, so the tap neither reaches it nor completes the
    // step.
    Button(10)->setTouchEnabled(false);
    Enter(1);
    Touch(m_ptOn);
    EXPECT_EQ(Log{}, TakeLog());
    EXPECT_FALSE(Done(1));
    Button(10)->setTouchEnabled(true);

    Enter(2);
    EXPECT_FALSE(Overlay()->IsReady());
    Run(3);
    ASSERT_NE(nullptr, Overlay()->GetPointer());
    EXPECT_FALSE(Overlay()->GetPointer()->isVisible());
    Touch(m_ptOn); // before "Delay": swallowed
    // Begins during the delay and ends after it. The 3 frames before and the 18 after make 21,
    // enough to pass the 2 s, yet the end is dropped because its began was never passed on.
    Dispatcher()->injectTouchBegan(1, m_ptOn);
    Run(18);
    EXPECT_TRUE(Overlay()->IsReady());
    EXPECT_TRUE(Overlay()->GetPointer()->isVisible());
    Dispatcher()->injectTouchEnded(1, m_ptOn);
    EXPECT_EQ(Log{}, TakeLog());
    EXPECT_FALSE(Done(2));

    // A fresh tap works at once, so the dropped one has left nothing behind that blocks the step.
    Touch(m_ptOn);
    EXPECT_EQ((Log{Began(10), Ended(10), "Newbie_UserComplete 2"}), TakeLog());
}

TEST_F(NewbieOverlayTest, LinesOfKindTwoAndThreeTakeOneTapAnywhereAndPassItOn)
{
    for (int nStep : {3, 4})
    {
        SCOPED_TRACE(nStep);
        Enter(nStep);
        ASSERT_NE(nullptr, Plot());
        // Step 3 uses plot 30 of kind 2 and step 4 uses plot 40 of kind 3. The kind is also the
        // index of the one sub-panel that may be visible.
        const int nKind = nStep == 3 ? 2 : 3;
        for (int i = 0; i < CPlotUI::PANEL_COUNT; ++i)
            EXPECT_EQ(i == nKind, Plot()->GetSubPanel(i)->isVisible()) << i;
        EXPECT_EQ(engine::Vec2(20.0f, 600.0f), Plot()->GetSubPanel(nKind)->getPosition());
        TakeLog();
        Touch(m_ptOther);
        // The step hears the tap before the button gets its began, and the tap is not swallowed.
        EXPECT_EQ((Log{"Click_Plot " + std::to_string(nStep), Began(11), Ended(11)}), TakeLog());
        Touch(m_ptOther);
        // The line takes a single tap; a second one goes to the button and posts no key.
        EXPECT_EQ((Log{Began(11), Ended(11)}), TakeLog());
    }
    // One full-screen node serves every such line.
    int nNodes = 0;
    // Two lines have been shown by now. If each had added its own node, the total of seven
    // children checked below would not hold.
    for (engine::Node* pChild : Plot()->GetRootWidget()->getChildren())
        nNodes += pChild == Plot()->GetTapNode() ? 1 : 0;
    EXPECT_EQ(1, nNodes);
    EXPECT_EQ(Plot()->GetRootWidget()->getChildrenCount(), 7u);
}

TEST_F(NewbieOverlayTest, ALineWithADelayShowsNothingAndTakesNoTapUntilItRunsOut)
{
    Enter(5);
    ASSERT_NE(nullptr, Plot());
    EXPECT_FALSE(Plot()->IsClickAllowed());
    for (int i = 0; i < CPlotUI::PANEL_COUNT; ++i)
        EXPECT_FALSE(Plot()->GetSubPanel(i)->isVisible());
    // 19 frames fall short of the 2 s delay and 21 pass it, so one frame of Run is worth about 0.1
    // s.
    Run(19);
    EXPECT_FALSE(Plot()->GetSubPanel(1)->isVisible());
    Run(2);
    EXPECT_TRUE(Plot()->IsClickAllowed());
    EXPECT_TRUE(Plot()->GetSubPanel(1)->isVisible());
    Run(5); // typed out in 0.2 s
    EXPECT_EQ("Hi", Plot()->GetText(1)->getString());
    // Drops the lines logged so far, so that only the tap's own keys are compared.
    TakeLog();
    const engine::Layout* pPanel = Plot()->GetSubPanel(1);
    // The point is given in the sub-panel's own space and converted, so the tap lands on the panel
    // wherever the plot row places it.
    Touch(pPanel->convertToWorldSpace(engine::Vec2(300.0f, 100.0f)));
    Log log = TakeLog(); // nested posts: the subscribers' order is not the posting order
    std::sort(log.begin(), log.end());
    // Unlike the lines of kinds 2 and 3, this tap posts the completing key as well, because the
    // text is already typed out.
    EXPECT_EQ((Log{"Click_Plot 5", "Newbie_UserComplete 5"}), log);
    EXPECT_TRUE(Done(5));
}

TEST_F(NewbieOverlayTest, TheChartCopyShowsWithAKeZhiLineAndHidesWhenItCompletes)
{
    // Uses the same plot as step 5 but without a delay and with completion event 1, so the chart
    // must be visible as soon as the step is entered.
    AddStep(6, 1, "50")->SetCompleteEvent(1);
    Enter(6);
    engine::Widget* pChart = Plot()->GetRootWidget()->getWidgetChildByTag(73);
    ASSERT_NE(nullptr, pChart);
    EXPECT_TRUE(pChart->isVisible());
    MsgCenter()->DispatchMsg("Newbie_Complete", 6); // no battle scene: only the copy hides
    EXPECT_FALSE(pChart->isVisible());
    // Step 5 shares plot 50 but has no completion event. The 21 frames run past its delay, so the
    // chart is still hidden when the line itself is on show.
    Enter(5);
    Run(21);
    EXPECT_FALSE(pChart->isVisible()) << "shown only for completion event 1";
}

} // namespace
