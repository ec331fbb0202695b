/*
 * Drags a touch over a list view and checks the resulting inner position and the order of scroll
 * events. SetUp builds the list and attaches a listener that fills m_vecEvents; drag() then
 * injects a touch and steps frames between its moves. The y axis points up, so an inner y of -200
 * (300 - 500) shows the top of the content and 0 shows the bottom. The event vector keeps growing,
 * so a test that compares it again after another drag clears it first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/WidgetFixture.h"

#include "engine/Button.h"
#include "engine/EventDispatcher.h"
#include "engine/Layout.h"
#include "engine/ListView.h"

using namespace engine;

// A 200 x 300 list at the origin with five rows of 100 (inner height 500), showing its top.
class ScrollViewTest : public WidgetFixture
{
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        m_pList = ListView::create();
        m_pList->setContentSize(Size(200, 300));
        m_pList->setBounceEnabled(true);
        m_pList->setEventInterval(0.5f);
        Layout* pRow = Layout::create();
        pRow->setContentSize(Size(200, 100));
        // The model has to be set before pushBackDefaultItem, which makes its rows from it.
        m_pList->setItemModel(pRow);
        for (int i = 0; i < 5; ++i)
        {
            m_pList->pushBackDefaultItem();
        }
        // Done before the listener is attached, so that no event of the setup lands in
        // m_vecEvents.
        m_pList->jumpToTop();
        m_pList->addEventListener(
            [this](Ref*, ScrollviewEventType eType)
            {
                if (eType != SCROLLVIEW_EVENT_SCROLLING)
                {
                    m_vecEvents.push_back(eType);
                }
                else
                {
                    // Counted apart, so that the expected lists hold just touch, edge, bounce and
                    // release events.
                    ++m_nScrolling;
                }
            });
        m_pScene->addChild(m_pList);
    }

    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // A drag from one point to another in nSteps moves, held for fSeconds in all.
    void drag(const Vec2& from, const Vec2& to, float fSeconds, int nSteps = 4)
    {
        dispatcher()->injectTouchBegan(1, from);
        for (int i = 1; i <= nSteps; ++i)
        {
            // Time passes before each move, so the full fSeconds lie between began and ended: 0.2
            // in 4 steps is 0.05 a frame. nSteps must be above zero.
            frames(1, fSeconds / static_cast<float>(nSteps));
            dispatcher()->injectTouchMoved(1, from + (to - from) * (static_cast<float>(i) / nSteps));
        }
        dispatcher()->injectTouchEnded(1, to);
    }

    ListView* m_pList = nullptr;
    std::vector<int> m_vecEvents;
    int m_nScrolling = 0;
};

TEST_F(ScrollViewTest, ReleaseIsQuickOrSlowByTheEventInterval)
{
    EXPECT_EQ(m_pList->getInnerContainerPosition(), Vec2(0, -200));
    struct Case
    {
        float fHeld;
        int nRelease;
    };
    // 0.5 equals the event interval and still counts as quick; a slow release needs a longer hold.
    const Case cases[] = {{0.2f, SCROLLVIEW_EVENT_QUICK_RELEASE},
                          {0.5f, SCROLLVIEW_EVENT_QUICK_RELEASE},
                          {0.75f, SCROLLVIEW_EVENT_SLOW_RELEASE}};
    for (const Case& c : cases)
    {
        m_vecEvents.clear();
        m_pList->jumpToTop();
        drag(Vec2(100, 100), Vec2(100, 150), c.fHeld);
        EXPECT_EQ(m_vecEvents, (std::vector<int>{SCROLLVIEW_EVENT_TOUCH_BEGAN, c.nRelease})) << c.fHeld;
        EXPECT_EQ(m_pList->getInnerContainerPosition(), Vec2(0, -150)) << c.fHeld;
        EXPECT_EQ(m_pList->getTouchStartLocation(), Vec2(100, 100));
        EXPECT_EQ(m_pList->getTouchEndLocation(), Vec2(100, 150));
    }
    EXPECT_GT(m_nScrolling, 0);
}

TEST_F(ScrollViewTest, PullingPastAnEdgeReportsItBouncesWithinTheUserDistanceAndSpringsBack)
{
    m_pList->setUserBounceEnabled(true);
    m_pList->setUserBounceDistance(Vec2(25, 25));
    // Dragging down brings the top edge into the view and pulls it further.
    m_pList->jumpToPercentVertical(25);
    EXPECT_EQ(m_pList->getInnerContainerPosition(), Vec2(0, -150));
    // 100 downwards in four moves of 25: -175, then -200 at the edge, then -225, where the bounce
    // distance of 25 holds it during the fourth.
    drag(Vec2(100, 250), Vec2(100, 150), 0.2f);
    EXPECT_EQ(m_vecEvents, (std::vector<int>{SCROLLVIEW_EVENT_TOUCH_BEGAN, SCROLLVIEW_EVENT_SCROLL_TO_TOP,
                                             SCROLLVIEW_EVENT_BOUNCE_TOP, SCROLLVIEW_EVENT_QUICK_RELEASE}));
    EXPECT_EQ(m_pList->getInnerContainerPosition(), Vec2(0, -225)); // held at the user distance
    frames(20);
    EXPECT_EQ(m_pList->getInnerContainerPosition(), Vec2(0, -200));

    // Without bounce the content stops at the edge and nothing springs.
    m_vecEvents.clear();
    m_pList->setBounceEnabled(false);
    drag(Vec2(100, 100), Vec2(100, 400), 0.2f);
    // -200 + 300 would be 100, but the position is clamped to 0.
    EXPECT_EQ(m_pList->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_EQ(m_vecEvents, (std::vector<int>{SCROLLVIEW_EVENT_TOUCH_BEGAN, SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM,
                                             SCROLLVIEW_EVENT_QUICK_RELEASE}));
}

TEST_F(ScrollViewTest, DirectionLockFixesTheDragToItsFirstAxis)
{
    m_pList->setDirection(ScrollView::Direction::BOTH);
    m_pList->setDirectionLockEnabled(true);
    // 200 wider than the view, so there is room to scroll on both axes.
    m_pList->setInnerContainerSize(Size(400, 500));
    m_pList->jumpToTop();
    // 90 across against 30 up makes the lock horizontal: x becomes -90 and the 30 is dropped.
    drag(Vec2(150, 100), Vec2(60, 130), 0.2f);
    EXPECT_EQ(m_pList->getLockedDirection(), ScrollView::LOCKED_HORIZONTAL);
    EXPECT_EQ(m_pList->getInnerContainerPosition(), Vec2(-90, -200));

    // A new touch chooses its axis afresh: 60 up beats 10 across, giving -200 + 60 = -140 with x
    // unchanged.
    drag(Vec2(100, 100), Vec2(110, 160), 0.2f);
    EXPECT_EQ(m_pList->getLockedDirection(), ScrollView::LOCKED_VERTICAL);
    EXPECT_EQ(m_pList->getInnerContainerPosition(), Vec2(-90, -140));
}

TEST_F(ScrollViewTest, ADragThatStartsOnAnItemIsTakenOverAndTheItemCancelled)
{
    Button* pButton = Button::create();
    pButton->ignoreContentAdaptWithSize(false);
    pButton->setContentSize(Size(200, 100));
    std::vector<int> vecButton;
    pButton->addTouchEventListener([&vecButton](Ref*, TouchEventType eType) { vecButton.push_back(eType); });
    m_pList->insertCustomItem(pButton, 0);
    EXPECT_EQ(m_pList->getIndex(pButton), 0);
    EXPECT_EQ(m_pList->getItemCount(), 6);
    // Six rows are 600 high, so the top is now at -300 and the button covers y 200 to 300.
    m_pList->jumpToTop();

    drag(Vec2(100, 250), Vec2(100, 280), 0.2f);
    // The button still hears the four moves, but its touch ends with CANCELED and not ENDED,
    // because the list has taken it over.
    EXPECT_EQ(vecButton, (std::vector<int>{TOUCH_EVENT_BEGAN, TOUCH_EVENT_MOVED, TOUCH_EVENT_MOVED,
                                           TOUCH_EVENT_MOVED, TOUCH_EVENT_MOVED, TOUCH_EVENT_CANCELED}));
    EXPECT_EQ(m_pList->getInnerContainerPosition(), Vec2(0, -270));
    EXPECT_EQ(m_vecEvents.front(), SCROLLVIEW_EVENT_TOUCH_BEGAN);

    // A tap stays the item's.
    vecButton.clear();
    m_pList->jumpToTop();
    dispatcher()->injectTouchBegan(1, Vec2(100, 250));
    // A shift of 2 is too small to count as a drag.
    dispatcher()->injectTouchEnded(1, Vec2(100, 252));
    EXPECT_EQ(vecButton, (std::vector<int>{TOUCH_EVENT_BEGAN, TOUCH_EVENT_ENDED}));
    EXPECT_EQ(m_pList->getCurSelectedIndex(), 0);

    m_pList->removeItem(0);
    m_pList->removeLastItem();
    EXPECT_EQ(m_pList->getItemCount(), 4);
    EXPECT_EQ(m_pList->getInnerContainerSize(), Size(200, 400));
    m_pList->removeAllItems();
    EXPECT_EQ(m_pList->getItemCount(), 0);
    // Without items the inner size does not shrink below the view's own height of 300.
    EXPECT_EQ(m_pList->getInnerContainerSize(), Size(200, 300));
}
