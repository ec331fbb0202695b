#pragma once

#include <functional>
#include <string>

#include "engine/Layout.h"

namespace engine
{

// Events of a scroll view, with the view as sender.
enum ScrollviewEventType
{
    SCROLLVIEW_EVENT_SCROLL_TO_TOP = 0, // the content's top edge reached the view's top
    SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM = 1,
    SCROLLVIEW_EVENT_SCROLL_TO_LEFT = 2,
    SCROLLVIEW_EVENT_SCROLL_TO_RIGHT = 3,
    SCROLLVIEW_EVENT_SCROLLING = 4,  // the content moved
    SCROLLVIEW_EVENT_BOUNCE_TOP = 5, // released past an edge: the content springs back
    SCROLLVIEW_EVENT_BOUNCE_BOTTOM = 6,
    SCROLLVIEW_EVENT_BOUNCE_LEFT = 7,
    SCROLLVIEW_EVENT_BOUNCE_RIGHT = 8,
    SCROLLVIEW_EVENT_TOUCH_BEGAN = 9,    // a touch began on the view or one of its items
    SCROLLVIEW_EVENT_QUICK_RELEASE = 10, // released within the event interval of its start
    SCROLLVIEW_EVENT_SLOW_RELEASE = 11,  // released later
};

using SEL_ScrollViewEvent = void (Ref::*)(Ref* pSender, ScrollviewEventType eType);
#define scrollvieweventselector(_SELECTOR) (engine::SEL_ScrollViewEvent)(&_SELECTOR)

// A clipping view onto an inner container that a drag moves. Items added to the view
// go into the inner container (anchored at its lower-left corner, at least as large as
// the view). The inner container's position p lies between (w - W, h - H) and (0, 0)
// for a view of w x h and a container of W x H: p.y = h - H shows the top, p.x = 0 the
// left edge.
//
// With bounce on, a drag may pull the content past an edge (by the user bounce
// distance when that is on, else by the view's size) and the content springs back in
// BOUNCE_TIME after the release. With the direction lock on, the first clear move of a
// drag (more than LOCK_DISTANCE) fixes it to one axis: getLockedDirection() then says
// which. Drags that start on an item are taken over once they move more than
// CHILD_FOCUS_CANCEL_OFFSET: the item's touch then ends as cancelled.
class ScrollView : public Layout
{
public:
    enum class Direction
    {
        NONE = 0,
        VERTICAL = 1,
        HORIZONTAL = 2,
        BOTH = 3
    };
    // The drag direction fixed by the lock: 0 none yet, 1 horizontal, 2 vertical.
    enum LockedDirection
    {
        LOCKED_NONE = 0,
        LOCKED_HORIZONTAL = 1,
        LOCKED_VERTICAL = 2
    };

    static constexpr float BOUNCE_TIME = 0.25f;
    static constexpr float LOCK_DISTANCE = 10.0f;
    static constexpr float CHILD_FOCUS_CANCEL_OFFSET = 5.0f;

    static ScrollView* create();
    bool init() override;
    std::string getDescription() const override { return "ScrollView"; }

    void setDirection(Direction eDirection) { m_eDirection = eDirection; }
    Direction getDirection() const { return m_eDirection; }
    void setBounceEnabled(bool bEnabled) { m_bBounce = bEnabled; }
    bool isBounceEnabled() const { return m_bBounce; }
    void setUserBounceEnabled(bool bEnabled) { m_bUserBounce = bEnabled; }
    bool isUserBounceEnabled() const { return m_bUserBounce; }
    void setUserBounceDistance(const Vec2& distance) { m_userBounceDistance = distance; }
    const Vec2& getUserBounceDistance() const { return m_userBounceDistance; }
    void setDirectionLockEnabled(bool bEnabled) { m_bDirectionLock = bEnabled; }
    bool isDirectionLockEnabled() const { return m_bDirectionLock; }
    int getLockedDirection() const { return m_nLockedDirection; }
    // Seconds: a release within this time of the touch's start is quick.
    void setEventInterval(float fSeconds) { m_fEventInterval = fSeconds < 0.0f ? 0.0f : fSeconds; }
    float getEventInterval() const { return m_fEventInterval; }

    // World positions where the last touch started and ended.
    const Vec2& getTouchStartLocation() const { return m_touchStart; }
    const Vec2& getTouchEndLocation() const { return m_touchEnd; }
    bool isDragging() const { return m_bDragging; }

    Layout* getInnerContainer() const { return m_pInner; }
    // Never smaller than the view.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float fPercent);
    void jumpToPercentHorizontal(float fPercent);

    void addEventListenerScrollView(Ref* pTarget, SEL_ScrollViewEvent selector);
    void addEventListener(std::function<void(Ref*, ScrollviewEventType)> callback)
    {
        m_eventCallback = std::move(callback);
    }

    // Items live in the inner container.
    void addChild(Node* pChild) override;
    void addChild(Node* pChild, int nLocalZOrder) override;
    void addChild(Node* pChild, int nLocalZOrder, int nTag) override;
    void addChild(Node* pChild, int nLocalZOrder, const std::string& strName) override;
    void removeChild(Node* pChild, bool bCleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool bCleanup) override;
    Node* getChildByTag(int nTag) const override;
    Node* getChildByName(const std::string& strName) const override;
    const std::vector<Node*>& getItemNodes() const;
    const std::vector<Node*>& getWidgetChildren() const override { return getItemNodes(); }

    bool onTouchBegan(Touch* pTouch, Event* pEvent) override;
    void onTouchMoved(Touch* pTouch, Event* pEvent) override;
    void onTouchEnded(Touch* pTouch, Event* pEvent) override;
    void onTouchCancelled(Touch* pTouch, Event* pEvent) override;
    void interceptTouchEvent(TouchEventType eType, Widget* pSender, Touch* pTouch) override;
    void update(float dt) override;

protected:
    ScrollView() = default;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* pModel) override;
    void copyClonedWidgetChildren(Widget* pModel) override;
    void onSizeChanged() override;
    void onEnter() override;

    void handlePressLogic(Touch* pTouch);
    void handleMoveLogic(Touch* pTouch);
    void handleReleaseLogic(Touch* pTouch);
    // Moves the content by a local offset, limited by the edges (and bounce allowance).
    void moveInner(const Vec2& delta);
    Vec2 minPosition() const;
    Vec2 clampedPosition(const Vec2& position, bool bWithBounce) const;
    void checkEdges(const Vec2& before, const Vec2& after);
    void startBounceBack();
    void stopBounce();
    void fireEvent(ScrollviewEventType eType);

    Layout* m_pInner = nullptr;
    Direction m_eDirection = Direction::VERTICAL;
    bool m_bBounce = false;
    bool m_bUserBounce = false;
    Vec2 m_userBounceDistance;
    bool m_bDirectionLock = false;
    int m_nLockedDirection = LOCKED_NONE;
    float m_fEventInterval = 0.0f;

    bool m_bDragging = false;
    Touch* m_pDragTouch = nullptr;
    Vec2 m_touchStart;
    Vec2 m_touchEnd;
    Vec2 m_lastLocation;
    double m_dTouchStartTime = 0.0;
    bool m_bTakenOver = false;

    bool m_bBouncing = false;
    Vec2 m_bounceFrom;
    Vec2 m_bounceTo;
    float m_fBounceElapsed = 0.0f;

    std::function<void(Ref*, ScrollviewEventType)> m_eventCallback;
};

} // namespace engine
