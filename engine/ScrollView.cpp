/*
 * Scrolls items by moving one inner container behind a clipping view. Touches on the view itself
 * and touches that items report through interceptTouchEvent() meet in the same press, move and
 * release handlers, which follow one touch at a time. A move passes through moveInner(), which
 * limits it, sets the position and reports scrolling and edges; a release past an edge starts a
 * bounce that update() then plays. Drag, bounce and jumps all write the container's position, so a
 * press or a jump stops the bounce first.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/SelectorCallback.h"
#include "engine/Touch.h"

namespace engine
{

ScrollView* ScrollView::create()
{
    ScrollView* pView = new ScrollView();
    // A failed init() gives up the new object's own reference; on success autorelease() takes it
    // over, so a caller that keeps the view must retain it or add it to a parent.
    if (!pView->init())
    {
        pView->release();
        return nullptr;
    }
    pView->autorelease();
    return pView;
}

bool ScrollView::init()
{
    if (!Layout::init())
    {
        return false;
    }
    m_pInner = Layout::create();
    // Must be the base class call: this class's addChild() forwards to m_pInner and would try to
    // add the container to itself.
    Layout::addChild(m_pInner, 1);
    setTouchEnabled(true);
    setClippingEnabled(true);
    return true;
}

// --- items

void ScrollView::addChild(Node* pChild)
{
    m_pInner->addChild(pChild);
}

void ScrollView::addChild(Node* pChild, int nLocalZOrder)
{
    m_pInner->addChild(pChild, nLocalZOrder);
}

void ScrollView::addChild(Node* pChild, int nLocalZOrder, int nTag)
{
    m_pInner->addChild(pChild, nLocalZOrder, nTag);
}

void ScrollView::addChild(Node* pChild, int nLocalZOrder, const std::string& strName)
{
    m_pInner->addChild(pChild, nLocalZOrder, strName);
}

void ScrollView::removeChild(Node* pChild, bool bCleanup)
{
    if (pChild == nullptr)
    {
        return;
    }
    // Direct children of the view, such as the inner container, are not in m_pInner's list, so the
    // base class has to remove them. Other nodes are looked for among the items.
    if (pChild->getParent() == this)
    {
        Layout::removeChild(pChild, bCleanup);
    }
    else
    {
        m_pInner->removeChild(pChild, bCleanup);
    }
}

void ScrollView::removeAllChildren()
{
    m_pInner->removeAllChildren();
}

void ScrollView::removeAllChildrenWithCleanup(bool bCleanup)
{
    m_pInner->removeAllChildrenWithCleanup(bCleanup);
}

Node* ScrollView::getChildByTag(int nTag) const
{
    return m_pInner->getChildByTag(nTag);
}

Node* ScrollView::getChildByName(const std::string& strName) const
{
    return m_pInner->getChildByName(strName);
}

const std::vector<Node*>& ScrollView::getItemNodes() const
{
    return m_pInner->getChildren();
}

// --- geometry

void ScrollView::setInnerContainerSize(const Size& size)
{
    // Raises each side to at least the view's: a request of 50 x 300 in a 100 x 100 view gives 100
    // x 300.
    Size inner(std::max(size.width, m_contentSize.width), std::max(size.height, m_contentSize.height));
    const Size& old = m_pInner->getContentSize();
    // The top edge stays where it was.
    Vec2 position = m_pInner->getPosition();
    // Positions count from the lower-left corner, so growth has to push the container down. In a
    // view 100 high, growing from 300 to 400 at y = -200 gives y = -300, which is again the top.
    // This has to come before setContentSize(), as old is a reference and may change with it.
    position.y -= inner.height - old.height;
    m_pInner->setContentSize(inner);
    // The shift can leave the valid range when the container shrinks, hence the clamp without
    // bounce allowance.
    m_pInner->setPosition(clampedPosition(position, false));
}

const Size& ScrollView::getInnerContainerSize() const
{
    return m_pInner->getContentSize();
}

void ScrollView::setInnerContainerPosition(const Vec2& position)
{
    m_pInner->setPosition(position);
}

const Vec2& ScrollView::getInnerContainerPosition() const
{
    return m_pInner->getPosition();
}

// Gives the lower limit of the position on each axis; the upper limit is 0. A view 100 wide with a
// container 300 wide gives -200. The min with 0 keeps the range from turning inside out if the
// container is the smaller one.
Vec2 ScrollView::minPosition() const
{
    const Size& inner = m_pInner->getContentSize();
    return Vec2(std::min(0.0f, m_contentSize.width - inner.width),
                std::min(0.0f, m_contentSize.height - inner.height));
}

// Limits each axis to the range from low to 0, widened on both sides by the bounce allowance. With
// low = -200 and an allowance of 50, -270 becomes -250 and 60 becomes 50. Without bounce the
// allowance stays zero, which is also how callers find the resting place for a position.
Vec2 ScrollView::clampedPosition(const Vec2& position, bool bWithBounce) const
{
    Vec2 low = minPosition();
    Vec2 allowance;
    if (bWithBounce && m_bBounce)
    {
        allowance = m_bUserBounce ? m_userBounceDistance : Vec2(m_contentSize.width, m_contentSize.height);
        // A negative user distance would narrow the range instead of widening it, so it counts as
        // zero.
        allowance.x = std::max(0.0f, allowance.x);
        allowance.y = std::max(0.0f, allowance.y);
    }
    return Vec2(std::min(allowance.x, std::max(low.x - allowance.x, position.x)),
                std::min(allowance.y, std::max(low.y - allowance.y, position.y)));
}

void ScrollView::onSizeChanged()
{
    Layout::onSizeChanged();
    // The size may change before init() has made the container. Afterwards, passing the
    // container's own size back in enforces the minimum size and the position limits for the new
    // view size.
    if (m_pInner != nullptr)
    {
        setInnerContainerSize(m_pInner->getContentSize());
    }
}

void ScrollView::onEnter()
{
    Layout::onEnter();
    // A bounce that was still under way needs its update scheduled again to reach its end.
    if (m_bBouncing)
    {
        scheduleUpdate();
    }
}

void ScrollView::jumpToTop()
{
    // Without this, the next update() of a running bounce would overwrite the new position. The
    // jumps set the position directly and fire no scroll events themselves.
    stopBounce();
    m_pInner->setPosition(Vec2(m_pInner->getPositionX(), minPosition().y));
}

void ScrollView::jumpToBottom()
{
    stopBounce();
    m_pInner->setPosition(Vec2(m_pInner->getPositionX(), 0.0f));
}

void ScrollView::jumpToLeft()
{
    stopBounce();
    m_pInner->setPosition(Vec2(0.0f, m_pInner->getPositionY()));
}

void ScrollView::jumpToRight()
{
    stopBounce();
    m_pInner->setPosition(Vec2(minPosition().x, m_pInner->getPositionY()));
}

void ScrollView::jumpToPercentVertical(float fPercent)
{
    stopBounce();
    // Percentages outside 0 to 100 are cut to the nearest end. With a lowest y of -200, 25 % gives
    // -200 * 0.75 = -150.
    float f = std::min(100.0f, std::max(0.0f, fPercent)) / 100.0f;
    // 0 % is the top, 100 % the bottom.
    m_pInner->setPosition(Vec2(m_pInner->getPositionX(), minPosition().y * (1.0f - f)));
}

void ScrollView::jumpToPercentHorizontal(float fPercent)
{
    stopBounce();
    float f = std::min(100.0f, std::max(0.0f, fPercent)) / 100.0f;
    // The factor is not inverted as it is for the vertical case, because the left edge is at x =
    // 0: with a lowest x of -200, 25 % gives -50.
    m_pInner->setPosition(Vec2(minPosition().x * f, m_pInner->getPositionY()));
}

// --- touches

bool ScrollView::onTouchBegan(Touch* pTouch, Event* pEvent)
{
    // A listener called during the touch may drop the last outside reference to the view; this one
    // keeps it alive until the method is done. The other touch methods do the same.
    retain();
    bool bClaimed = Layout::onTouchBegan(pTouch, pEvent);
    // A touch that the base class does not claim must not start a drag.
    if (bClaimed)
    {
        handlePressLogic(pTouch);
    }
    release();
    return bClaimed;
}

void ScrollView::onTouchMoved(Touch* pTouch, Event* pEvent)
{
    retain();
    Layout::onTouchMoved(pTouch, pEvent);
    handleMoveLogic(pTouch);
    release();
}

void ScrollView::onTouchEnded(Touch* pTouch, Event* pEvent)
{
    retain();
    Layout::onTouchEnded(pTouch, pEvent);
    handleReleaseLogic(pTouch);
    release();
}

void ScrollView::onTouchCancelled(Touch* pTouch, Event* pEvent)
{
    retain();
    Layout::onTouchCancelled(pTouch, pEvent);
    handleReleaseLogic(pTouch);
    release();
}

void ScrollView::interceptTouchEvent(TouchEventType eType, Widget* pSender, Touch* pTouch)
{
    retain();
    switch (eType)
    {
        case TOUCH_EVENT_BEGAN:
            handlePressLogic(pTouch);
            break;
        case TOUCH_EVENT_MOVED:
            // Small movements stay with the item. Since handleMoveLogic() is not called until the
            // takeover, m_lastLocation is still the start point, so without the direction lock the
            // first move passed on covers the whole distance so far.
            if (!m_bTakenOver && pTouch->getLocation().distance(m_touchStart) > CHILD_FOCUS_CANCEL_OFFSET)
            {
                m_bTakenOver = true;
            }
            if (m_bTakenOver)
            {
                // The drag is the view's now: the item's release becomes a cancel.
                pSender->setHighlighted(false);
                handleMoveLogic(pTouch);
            }
            break;
        case TOUCH_EVENT_ENDED:
        case TOUCH_EVENT_CANCELED:
            if (m_bTakenOver)
            {
                pSender->setHighlighted(false);
            }
            handleReleaseLogic(pTouch);
            break;
    }
    // Outer containers see the touch too.
    Layout::interceptTouchEvent(eType, pSender, pTouch);
    release();
}

void ScrollView::handlePressLogic(Touch* pTouch)
{
    // A second finger must not replace the touch being followed or reset its start point.
    if (m_bDragging)
    {
        return;
    }
    // The content stays where the bounce had brought it, and the drag goes on from there.
    stopBounce();
    m_bDragging = true;
    m_bTakenOver = false;
    m_pDragTouch = pTouch;
    m_touchStart = pTouch->getLocation();
    m_touchEnd = m_touchStart;
    m_lastLocation = m_touchStart;
    m_dTouchStartTime = Director::getInstance()->getTotalTime();
    m_nLockedDirection = LOCKED_NONE;
    fireEvent(SCROLLVIEW_EVENT_TOUCH_BEGAN);
}

void ScrollView::handleMoveLogic(Touch* pTouch)
{
    // Ignores touches other than the one that began the drag, and moves that arrive after its
    // release.
    if (!m_bDragging || pTouch != m_pDragTouch)
    {
        return;
    }
    Vec2 location = pTouch->getLocation();
    Vec2 previous = m_lastLocation;
    m_lastLocation = location;
    bool bJustLocked = false;
    if (m_nLockedDirection == LOCKED_NONE)
    {
        Vec2 total = location - m_touchStart;
        // The axis is recorded even when the lock is off, but it restricts movement only when the
        // lock is on. Equal distances count as horizontal. With the lock on, a move to (6, 2) from
        // the start does nothing; going on to (12, 3), about 12.4 long, picks horizontal and moves
        // the content by 12.
        if (total.length() > LOCK_DISTANCE)
        {
            m_nLockedDirection =
                std::fabs(total.x) >= std::fabs(total.y) ? LOCKED_HORIZONTAL : LOCKED_VERTICAL;
            bJustLocked = true;
        }
        else if (m_bDirectionLock)
        {
            // Nothing moves until the drag has chosen its axis.
            return;
        }
    }
    // With the lock, the move that fixed the axis carries the whole drag so far.
    Vec2 from = m_bDirectionLock && bJustLocked ? m_touchStart : previous;
    // Both points are converted before subtracting, so the offset is in the view's own units even
    // if the view is scaled or rotated.
    Vec2 delta = convertToNodeSpace(location) - convertToNodeSpace(from);
    bool bHorizontal = m_eDirection == Direction::HORIZONTAL || m_eDirection == Direction::BOTH;
    bool bVertical = m_eDirection == Direction::VERTICAL || m_eDirection == Direction::BOTH;
    if (m_bDirectionLock)
    {
        bHorizontal = bHorizontal && m_nLockedDirection == LOCKED_HORIZONTAL;
        bVertical = bVertical && m_nLockedDirection == LOCKED_VERTICAL;
    }
    moveInner(Vec2(bHorizontal ? delta.x : 0.0f, bVertical ? delta.y : 0.0f));
}

void ScrollView::handleReleaseLogic(Touch* pTouch)
{
    if (!m_bDragging || pTouch != m_pDragTouch)
    {
        return;
    }
    // The drag state is cleared before events go out, so a listener already sees the drag as
    // finished and the end location as set.
    m_bDragging = false;
    m_pDragTouch = nullptr;
    m_touchEnd = pTouch->getLocation();
    Vec2 position = m_pInner->getPosition();
    // Without bounce a drag cannot pass an edge, so this normally holds only after an overpull.
    // The bounce events come before the release event.
    if (clampedPosition(position, false) != position)
    {
        startBounceBack();
    }
    double dHeld = Director::getInstance()->getTotalTime() - m_dTouchStartTime;
    fireEvent(dHeld <= static_cast<double>(m_fEventInterval) ? SCROLLVIEW_EVENT_QUICK_RELEASE
                                                             : SCROLLVIEW_EVENT_SLOW_RELEASE);
}

void ScrollView::moveInner(const Vec2& delta)
{
    // A copy is needed, since checkEdges() compares the old position with the new one after the
    // container has moved.
    Vec2 before = m_pInner->getPosition();
    Vec2 after = clampedPosition(before + delta, true);
    // At the limit, or when the direction allows no movement, nothing changes and no event is
    // sent.
    if (after == before)
    {
        return;
    }
    m_pInner->setPosition(after);
    fireEvent(SCROLLVIEW_EVENT_SCROLLING);
    checkEdges(before, after);
}

// Reports an edge on the move that reaches or crosses it, not while the content stays there. With
// low.y = -200, moving from -190 to -205 fires the top event; going on to -210 does not, because
// the old position was no longer above the limit.
void ScrollView::checkEdges(const Vec2& before, const Vec2& after)
{
    Vec2 low = minPosition();
    bool bVertical = m_eDirection == Direction::VERTICAL || m_eDirection == Direction::BOTH;
    bool bHorizontal = m_eDirection == Direction::HORIZONTAL || m_eDirection == Direction::BOTH;
    if (bVertical)
    {
        if (before.y > low.y && after.y <= low.y)
        {
            fireEvent(SCROLLVIEW_EVENT_SCROLL_TO_TOP);
        }
        if (before.y < 0.0f && after.y >= 0.0f)
        {
            fireEvent(SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM);
        }
    }
    if (bHorizontal)
    {
        if (before.x < 0.0f && after.x >= 0.0f)
        {
            fireEvent(SCROLLVIEW_EVENT_SCROLL_TO_LEFT);
        }
        if (before.x > low.x && after.x <= low.x)
        {
            fireEvent(SCROLLVIEW_EVENT_SCROLL_TO_RIGHT);
        }
    }
}

void ScrollView::startBounceBack()
{
    Vec2 position = m_pInner->getPosition();
    Vec2 low = minPosition();
    // The bounce is fully set up before the events below, so a listener that calls a jump method
    // can still cancel it through stopBounce().
    m_bBouncing = true;
    m_bounceFrom = position;
    m_bounceTo = clampedPosition(position, false);
    m_fBounceElapsed = 0.0f;
    scheduleUpdate();
    if (position.y < low.y)
    {
        fireEvent(SCROLLVIEW_EVENT_BOUNCE_TOP);
    }
    if (position.y > 0.0f)
    {
        fireEvent(SCROLLVIEW_EVENT_BOUNCE_BOTTOM);
    }
    if (position.x > 0.0f)
    {
        fireEvent(SCROLLVIEW_EVENT_BOUNCE_LEFT);
    }
    if (position.x < low.x)
    {
        fireEvent(SCROLLVIEW_EVENT_BOUNCE_RIGHT);
    }
}

void ScrollView::stopBounce()
{
    if (m_bBouncing)
    {
        m_bBouncing = false;
        unscheduleUpdate();
    }
}

void ScrollView::update(float dt)
{
    if (!m_bBouncing)
    {
        unscheduleUpdate();
        return;
    }
    m_fBounceElapsed += dt;
    float t = std::min(1.0f, m_fBounceElapsed / BOUNCE_TIME);
    // Ease-out: fast at first, slow at the end. Halfway through the time, t = 0.5 gives 0.75, so a
    // bounce from -240 to -200 is already at -210. Capping t at 1 keeps a long frame from
    // overshooting.
    float fEase = 1.0f - (1.0f - t) * (1.0f - t);
    m_pInner->setPosition(m_bounceFrom + (m_bounceTo - m_bounceFrom) * fEase);
    // Stopping before the last scrolling event means a listener no longer finds a bounce running.
    if (t >= 1.0f)
    {
        stopBounce();
    }
    fireEvent(SCROLLVIEW_EVENT_SCROLLING);
}

void ScrollView::addEventListenerScrollView(Ref* pTarget, SEL_ScrollViewEvent selector)
{
    // Shares one slot with addEventListener(), so the later call replaces the earlier listener.
    // The target is kept as a plain pointer and must outlive the registration.
    m_eventCallback = selectorCallback(pTarget, selector);
}

void ScrollView::fireEvent(ScrollviewEventType eType)
{
    if (m_eventCallback)
    {
        // Calls a copy, because the listener may replace or clear m_eventCallback, which would
        // destroy the function while it runs.
        std::function<void(Ref*, ScrollviewEventType)> callback = m_eventCallback;
        callback(this, eType);
    }
}

// --- cloning

Widget* ScrollView::createCloneInstance()
{
    return ScrollView::create();
}

// Copies settings only; drag and bounce state and the listener are not taken over here.
void ScrollView::copySpecialProperties(Widget* pModel)
{
    Layout::copySpecialProperties(pModel);
    ScrollView* pView = dynamic_cast<ScrollView*>(pModel);
    if (pView == nullptr)
    {
        return;
    }
    m_eDirection = pView->m_eDirection;
    m_bBounce = pView->m_bBounce;
    m_bUserBounce = pView->m_bUserBounce;
    m_userBounceDistance = pView->m_userBounceDistance;
    m_bDirectionLock = pView->m_bDirectionLock;
    m_fEventInterval = pView->m_fEventInterval;
}

void ScrollView::copyClonedWidgetChildren(Widget* pModel)
{
    ScrollView* pView = dynamic_cast<ScrollView*>(pModel);
    if (pView == nullptr)
    {
        Layout::copyClonedWidgetChildren(pModel);
        return;
    }
    for (Node* pChild : pView->m_pInner->getChildren())
    {
        // Items that are not widgets, or whose clone() returns null, are left out of the copy.
        if (Widget* pWidget = dynamic_cast<Widget*>(pChild))
        {
            if (Widget* pCopy = pWidget->clone())
            {
                m_pInner->addChild(pCopy, pWidget->getLocalZOrder());
            }
        }
    }
    // Set directly on the container, so the model's size and position are taken over as they are,
    // without the shift and clamping of setInnerContainerSize().
    m_pInner->setContentSize(pView->m_pInner->getContentSize());
    m_pInner->setPosition(pView->m_pInner->getPosition());
}

} // namespace engine
