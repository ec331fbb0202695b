/*
 * Exercises three widget helpers on a bare scene: the list that turns pages and drives a slider,
 * the row of tab buttons, and the layer that moves the focus between text fields. Input comes
 * either as touches injected into the dispatcher, which pass through the widgets as a finger's
 * would, or as direct calls of the handlers where an exact position matters. What the helpers
 * report is collected in order, so the tests also see events that are missing, doubled or too
 * many.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ConsoleCapture.h"
#include "support/WidgetFixture.h"

#include "engine/Button.h"
#include "engine/EventDispatcher.h"
#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/Slider.h"
#include "engine/TextField.h"

#include "UI/framework/InputStrategy.h"
#include "UI/framework/ListViewEx.h"
#include "UI/framework/TableBtn.h"

using namespace engine;

namespace
{
// Target for the helpers' listeners, which take an object and one of its member functions. It
// keeps the calls in order.
struct PageRecorder : public Ref
{
    void OnTurn(enumTurnPage eTurn) { vecTurns.push_back(eTurn); }
    void OnTab(unsigned nIndex) { vecTabs.push_back(nIndex); }
    std::vector<int> vecTurns;
    std::vector<unsigned> vecTabs;
};
} // namespace

// A 200 x 300 list at the origin with five rows of 100, quick releases within 0.5 s.
class ListViewExTest : public WidgetFixture
{
protected:
    // Five rows make 500 in height, 300 of which are visible, so 200 are left to scroll. The row
    // model has to be set before default items are added from it.
    void SetUp() override
    {
        WidgetFixture::SetUp();
        m_pList = ListView::create();
        m_pList->setContentSize(Size(200, 300));
        Layout* pRow = Layout::create();
        pRow->setContentSize(Size(200, 100));
        m_pList->setItemModel(pRow);
        for (int i = 0; i < 5; ++i)
            m_pList->pushBackDefaultItem();
        m_pScene->addChild(m_pList);
        m_pSlider = Slider::create();
        m_pScene->addChild(m_pSlider);
        m_ex.AddListenerEvent(&m_rec, &PageRecorder::OnTurn);
        m_ex.PushSlider(m_pSlider);
    }

    // Four equal moves spread over the given time: from 150 to 100 in 0.2 seconds goes through
    // 137.5, 125 and 112.5 with 0.05 seconds before each move. The release follows the last move
    // without a frame between, so the touch lasts fSeconds.
    void Drag(const Vec2& from, const Vec2& to, float fSeconds)
    {
        EventDispatcher* pDispatcher = Director::getInstance()->getEventDispatcher();
        pDispatcher->injectTouchBegan(1, from);
        for (int i = 1; i <= 4; ++i)
        {
            frames(1, fSeconds / 4.0f);
            pDispatcher->injectTouchMoved(1, from + (to - from) * (static_cast<float>(i) / 4.0f));
        }
        pDispatcher->injectTouchEnded(1, to);
    }

    ListView* m_pList = nullptr;
    Slider* m_pSlider = nullptr;
    CListViewEx m_ex;
    PageRecorder m_rec;
};

TEST_F(ListViewExTest, HorizontalSwipesTurnPagesByDistanceAndSpeed)
{
    // A swipe has to pass 30 to count, and up to 0.5 seconds it is a quick one.
    m_ex.PushListView(m_pList, 30.0f, 30.0f, 0.5f, true, true, ScrollView::Direction::BOTH);
    struct Case
    {
        Vec2 from, to;
        float fHeld;
        std::vector<int> vecTurns;
    };
    // The end is compared with start minus distance, here 150 - 30 = 120. 100 lies below it and
    // turns left, 130 lies above it and turns right although the finger moved left, and 120 itself
    // turns nothing.
    const Case cases[] = {
        {{150, 150}, {100, 150}, 0.2f, {TurnPage_QuickLeft}},  // left, longer than the distance
        {{150, 150}, {130, 150}, 0.2f, {TurnPage_QuickRight}}, // left, shorter: read as the other way
        {{100, 150}, {150, 150}, 0.2f, {TurnPage_QuickRight}},
        {{150, 150}, {120, 150}, 0.2f, {}}, // ends exactly at start - distance
        {{150, 150}, {100, 150}, 1.0f, {TurnPage_SlowLeft}},
        {{100, 150}, {150, 150}, 1.0f, {TurnPage_SlowRight}},
        {{100, 200}, {100, 100}, 0.2f, {}}, // vertical drag
    };
    for (const Case& c : cases)
    {
        m_rec.vecTurns.clear();
        // Every drag starts from the same scroll position, whatever the one before did.
        m_pList->jumpToTop();
        Drag(c.from, c.to, c.fHeld);
        EXPECT_EQ(m_rec.vecTurns, c.vecTurns)
            << c.from.x << "->" << c.to.x << "," << c.to.y << " " << c.fHeld;
    }
}

TEST_F(ListViewExTest, EdgeEventsOncePerTouchAndSliderFollowsScroll)
{
    m_ex.PushListView(m_pList, 0.0f, 0.0f, 2.0f, true, true, ScrollView::Direction::BOTH);
    // The handler is called directly, so the positions set below are not altered by the list's own
    // scrolling.
    m_ex.OnEvent(m_pList, SCROLLVIEW_EVENT_TOUCH_BEGAN);
    // Half of the 200 that can be scrolled, hence 50 percent on the slider.
    m_pList->setInnerContainerPosition(Vec2(0, -100));
    m_ex.OnEvent(m_pList, SCROLLVIEW_EVENT_SCROLLING);
    EXPECT_EQ(m_pSlider->getPercent(), 50);
    EXPECT_TRUE(m_rec.vecTurns.empty());

    // Outside the scroll range. The first event reports the edge; neither the repeat nor the jump
    // to the other end adds one during the same touch.
    m_pList->setInnerContainerPosition(Vec2(0, 160));
    m_ex.OnEvent(m_pList, SCROLLVIEW_EVENT_SCROLLING);
    m_ex.OnEvent(m_pList, SCROLLVIEW_EVENT_SCROLLING);
    m_pList->setInnerContainerPosition(Vec2(0, -700));
    m_ex.OnEvent(m_pList, SCROLLVIEW_EVENT_SCROLLING);
    EXPECT_EQ(m_rec.vecTurns, (std::vector<int>{TurnPage_PastTop}));

    // A new touch allows one report again, and the list is still at -700, so now the other edge is
    // reported.
    m_ex.OnEvent(m_pList, SCROLLVIEW_EVENT_TOUCH_BEGAN);
    m_ex.OnEvent(m_pList, SCROLLVIEW_EVENT_SCROLLING);
    EXPECT_EQ(m_rec.vecTurns, (std::vector<int>{TurnPage_PastTop, TurnPage_PastBottom}));

    // Puts the slider back to 0 and also ends its following of the list.
    m_ex.SetListToTop();
    EXPECT_EQ(m_pSlider->getPercent(), 0);
    m_pList->setInnerContainerPosition(Vec2(0, -100));
    m_ex.OnEvent(m_pList, SCROLLVIEW_EVENT_SCROLLING);
    EXPECT_EQ(m_pSlider->getPercent(), 0) << "the slider follows only after a touch";
}

TEST_F(ListViewExTest, NullListIsReportedAndIgnored)
{
    testsupport::ConsoleCapture console;
    m_ex.PushListView(nullptr, 0.0f, 0.0f, 2.0f, true, true, ScrollView::Direction::BOTH);
    EXPECT_EQ(console.take(), "CListViewEx::PushListView(ListView *pListView)\n");
    EXPECT_EQ(m_ex.GetListView(), nullptr);
    // With no list set this has to return without doing anything.
    m_ex.SetListToTop();
}

TEST_F(WidgetFixture, TableButtonsSelectOneAndReportTheIndex)
{
    CTableBtn tabs;
    PageRecorder rec;
    tabs.AddListenerEvent(&rec, &PageRecorder::OnTab);
    testsupport::ConsoleCapture console;
    // A null button is reported and not added, so the count below is 3 and the indices start with
    // the first real button.
    tabs.PushButton(nullptr);
    EXPECT_EQ(console.take(), "CTableBtn::PushButton(Button* pButton)\n");
    std::vector<Button*> vecButtons;
    for (int i = 0; i < 3; ++i)
    {
        Button* pButton = Button::create();
        pButton->setContentSize(Size(50, 50));
        pButton->setPosition(Vec2(100.0f * i, 0));
        m_pScene->addChild(pButton);
        tabs.PushButton(pButton);
        vecButtons.push_back(pButton);
    }
    ASSERT_EQ(tabs.GetButtons().size(), 3u);

    // The selected button stops taking touches and is highlighted, so it cannot be tapped a second
    // time.
    tabs.SelectButton(1);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(vecButtons[i]->isTouchEnabled(), i != 1) << i;
        EXPECT_EQ(vecButtons[i]->getBrightStyle(), i == 1 ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL)
            << i;
    }
    // An index without a button is kept and reported like others; it leaves all three buttons
    // normal and touchable.
    tabs.SelectButton(7);
    for (Button* pButton : vecButtons)
    {
        EXPECT_TRUE(pButton->isTouchEnabled());
        EXPECT_EQ(pButton->getBrightStyle(), BrightStyle::NORMAL);
    }
    EXPECT_EQ(tabs.GetSelectButton(), 7u);

    EventDispatcher* pDispatcher = Director::getInstance()->getEventDispatcher();
    // Hits the third button, placed at x = 200.
    pDispatcher->injectTouchBegan(1, Vec2(200, 0));
    pDispatcher->injectTouchEnded(1, Vec2(200, 0));
    EXPECT_EQ(tabs.GetSelectButton(), 2u);
    // Selecting from code is reported just like a tap: 1 and 7 came from SelectButton, 2 from the
    // touch.
    EXPECT_EQ(rec.vecTabs, (std::vector<unsigned>{1, 7, 2}));
}

TEST_F(WidgetFixture, InputStrategyMovesFocusAndLetsGoOnATouchOutside)
{
    CInputStrategy* pLayer = CInputStrategy::create();
    ASSERT_NE(pLayer, nullptr);
    EXPECT_EQ(pLayer->getContentSize().width, Director::getInstance()->getWinSize().width);
    TextField* pFirst = TextField::create("a", "", 20);
    TextField* pSecond = TextField::create("b", "", 20);
    pFirst->setPosition(Vec2(0, 0));
    pSecond->setPosition(Vec2(0, 100));
    for (TextField* pField : {pFirst, pSecond})
    {
        // Otherwise the field would take its size from its text and not keep the 80 x 40 set next,
        // which the touches rely on.
        pField->ignoreContentAdaptWithSize(false);
        pField->setContentSize(Size(80, 40));
        m_pScene->addChild(pField);
        pLayer->PushInput(pField);
    }
    // Above the screen's fields, as a screen adds it.
    m_pScene->addChild(pLayer, 10);
    // A null field is ignored.
    pLayer->PushInput(nullptr);
    // The second field is centred at (0, 100) and reaches 20 up and 40 to the side, so (10, 110)
    // lies inside it.
    ASSERT_EQ(pLayer->FindClickInput(Vec2(10, 110)), pSecond);
    std::vector<Widget*> vecClicks, vecEmpty;
    pLayer->RegisterClickEvent([&](Widget* p) { vecClicks.push_back(p); });
    pLayer->RegisterNullClickEvent([&](Widget* p) { vecEmpty.push_back(p); });

    // Only the end of a touch gives the focus. The touch listener exists just while a field has
    // it.
    pLayer->OnClickInputEdit(pFirst, TOUCH_EVENT_BEGAN);
    EXPECT_EQ(pLayer->GetTouchListener(), nullptr);
    pLayer->OnClickInputEdit(pFirst, TOUCH_EVENT_ENDED);
    EXPECT_EQ(pLayer->GetFocused(), pFirst);
    ASSERT_NE(pLayer->GetTouchListener(), nullptr);

    EventDispatcher* pDispatcher = Director::getInstance()->getEventDispatcher();
    // With a field focused, the layer's own listener sees the touch and moves the focus. Only this
    // change is reported; the first focus, set through OnClickInputEdit, was not.
    pDispatcher->injectTouchBegan(1, Vec2(10, 110));
    pDispatcher->injectTouchEnded(1, Vec2(10, 110));
    EXPECT_EQ(pLayer->GetFocused(), pSecond);
    EXPECT_NE(pLayer->GetTouchListener(), nullptr);
    EXPECT_EQ(vecClicks, (std::vector<Widget*>{pSecond}));

    // Outside both fields: the focus is dropped, the listener goes, and the callback for empty
    // clicks gets the field that had the focus. The click callback is not called again.
    pDispatcher->injectTouchBegan(1, Vec2(300, 300));
    pDispatcher->injectTouchEnded(1, Vec2(300, 300));
    EXPECT_EQ(pLayer->GetTouchListener(), nullptr);
    EXPECT_EQ(vecEmpty, (std::vector<Widget*>{pSecond}));
    EXPECT_EQ(vecClicks.size(), 1u);
}
