/*
 * Turns raw touches into the press states and callbacks of a UI widget, and handles its size, its
 * renderers, cloning and searches in the tree. A touch enters through the listener made by
 * setTouchEnabled(); onTouchBegan() decides whether to claim it, and the later handlers update the
 * highlight, show the phase to widget ancestors and then call the widget's own listener. The
 * highlight flag links these steps, since it decides whether a release is reported as ended or
 * cancelled. Renderers are ordinary child nodes that are also kept in a set, which lets cloning,
 * removal and look-ups tell them from items.
 */
#include "engine/Widget.h"

#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/SelectorCallback.h"
#include "engine/Touch.h"

namespace engine
{

Widget::Widget()
{
    m_anchorPoint = Vec2(0.5f, 0.5f);
    // A faded container fades what it holds (a picture fading in after its load).
    m_bCascadeOpacity = true;
}

Widget::~Widget()
{
    // Runs after the destructors of derived classes, so virtual calls made from the callback reach
    // Widget's own versions. The callback is swapped out first, which leaves the member empty
    // while it runs.
    if (m_destructCallback)
    {
        std::function<void(Widget*)> callback;
        callback.swap(m_destructCallback);
        callback(this);
    }
    if (m_pTouchListener != nullptr)
    {
        // A widget kept alive past Director::destroyInstance() finds its dispatcher gone,
        // and its listener with it.
        Director* pDirector = Director::peekInstance();
        // The stored dispatcher is compared before it is used: it may only be called while it is
        // still the director's current one.
        if (pDirector && pDirector->getEventDispatcher() == m_pEventDispatcher)
        {
            m_pEventDispatcher->removeEventListener(m_pTouchListener);
        }
        // Drops the reference taken in setTouchEnabled(), whether or not the dispatcher was still
        // there.
        m_pTouchListener->release();
        m_pTouchListener = nullptr;
    }
}

Widget* Widget::create()
{
    Widget* pWidget = new Widget();
    if (!pWidget->init())
    {
        // A failed init() gives up the widget at once; on success the autorelease pool takes over
        // the creation reference, so a caller that wants to keep the widget must retain it or add
        // it to a parent.
        pWidget->release();
        return nullptr;
    }
    pWidget->autorelease();
    return pWidget;
}

bool Widget::init()
{
    if (!Node::init())
    {
        return false;
    }
    setBright(true);
    return true;
}

std::string Widget::getDescription() const
{
    return "Widget";
}

// --- touch

void Widget::setTouchEnabled(bool bEnabled)
{
    // Without this check a second enabling call would register another listener and overwrite the
    // pointer to the first, which could then no longer be removed.
    if (bEnabled == m_bTouchEnabled)
    {
        return;
    }
    m_bTouchEnabled = bEnabled;
    if (bEnabled)
    {
        m_pTouchListener = EventListenerTouchOneByOne::create();
        // The widget holds its own reference, so m_pTouchListener stays valid for
        // setSwallowTouches() and for the removal later on.
        m_pTouchListener->retain();
        m_pTouchListener->setSwallowTouches(m_bSwallowTouches);
        // The handlers capture a bare this and do not keep the widget alive, which is why the
        // destructor has to unregister the listener.
        m_pTouchListener->onTouchBegan = [this](Touch* pTouch, Event* pEvent)
        { return onTouchBegan(pTouch, pEvent); };
        m_pTouchListener->onTouchMoved = [this](Touch* pTouch, Event* pEvent)
        { onTouchMoved(pTouch, pEvent); };
        m_pTouchListener->onTouchEnded = [this](Touch* pTouch, Event* pEvent)
        { onTouchEnded(pTouch, pEvent); };
        m_pTouchListener->onTouchCancelled = [this](Touch* pTouch, Event* pEvent)
        { onTouchCancelled(pTouch, pEvent); };
        m_pEventDispatcher->addEventListenerWithSceneGraphPriority(m_pTouchListener, this);
    }
    else if (m_pTouchListener != nullptr)
    {
        m_pEventDispatcher->removeEventListener(m_pTouchListener);
        m_pTouchListener->release();
        m_pTouchListener = nullptr;
    }
}

void Widget::setSwallowTouches(bool bSwallow)
{
    // Kept in the member as well, so that a listener created by a later setTouchEnabled(true)
    // starts with the same setting.
    m_bSwallowTouches = bSwallow;
    if (m_pTouchListener != nullptr)
    {
        m_pTouchListener->setSwallowTouches(bSwallow);
    }
}

void Widget::setEnabled(bool bEnabled)
{
    // Only stores the flag and leaves the look alone. It is read when a touch begins, here and
    // through isAncestorsEnabled(), so a touch already claimed runs on to its end.
    m_bEnabled = bEnabled;
}

void Widget::setBright(bool bBright)
{
    m_bBright = bBright;
    if (m_bBright)
    {
        // Resetting the style gets past the equality check in setBrightStyle(), so the normal look
        // is applied again even if the style was already NORMAL, for example after the disabled
        // look was shown.
        m_eBrightStyle = BrightStyle::NONE;
        setBrightStyle(BrightStyle::NORMAL);
    }
    else
    {
        onPressStateChangedToDisabled();
    }
}

void Widget::setBrightStyle(BrightStyle eStyle)
{
    if (m_eBrightStyle == eStyle)
    {
        return;
    }
    m_eBrightStyle = eStyle;
    switch (eStyle)
    {
        case BrightStyle::NORMAL:
            onPressStateChangedToNormal();
            break;
        case BrightStyle::HIGHLIGHT:
            onPressStateChangedToPressed();
            break;
        default:
            break;
    }
}

void Widget::setHighlighted(bool bHighlighted)
{
    if (bHighlighted == m_bHighlighted)
    {
        return;
    }
    m_bHighlighted = bHighlighted;
    // A widget that is not bright keeps its disabled look while pressed; the highlight flag still
    // changes, because onTouchEnded() depends on it.
    if (m_bBright)
    {
        if (m_bHighlighted)
        {
            setBrightStyle(BrightStyle::HIGHLIGHT);
        }
        else
        {
            setBrightStyle(BrightStyle::NORMAL);
        }
    }
    else
    {
        onPressStateChangedToDisabled();
    }
}

bool Widget::hitTest(const Vec2& worldPoint) const
{
    // In the widget's own space the rectangle starts at (0, 0), so neither its position nor its
    // anchor has to be taken into account.
    Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, m_contentSize.width, m_contentSize.height).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const
{
    for (Node* pNode = getParent(); pNode != nullptr; pNode = pNode->getParent())
    {
        Widget* pWidget = dynamic_cast<Widget*>(pNode);
        // Each clipping ancestor is tested, not just the nearest, since a point inside an inner
        // clip can still be cut away by an outer one.
        if (pWidget != nullptr && pWidget->isClippingEnabledForHitTest() && !pWidget->hitTest(worldPoint))
        {
            return false;
        }
    }
    return true;
}

bool Widget::isAncestorsEnabled() const
{
    for (Node* pNode = getParent(); pNode != nullptr; pNode = pNode->getParent())
    {
        Widget* pWidget = dynamic_cast<Widget*>(pNode);
        if (pWidget != nullptr && !pWidget->isEnabled())
        {
            return false;
        }
    }
    return true;
}

bool Widget::isAncestorsVisible() const
{
    for (Node* pNode = getParent(); pNode != nullptr; pNode = pNode->getParent())
    {
        if (!pNode->isVisible())
        {
            return false;
        }
    }
    return true;
}

void Widget::addTouchEventListener(Ref* pTarget, SEL_TouchEvent selector)
{
    m_touchCallback = selectorCallback(pTarget, selector);
}

void Widget::addTouchEventListener(std::function<void(Ref*, TouchEventType)> callback)
{
    m_touchCallback = std::move(callback);
}

void Widget::addSoundEventListener(Ref* pTarget, SEL_SoundEvent selector)
{
    m_soundCallback = selectorCallback(pTarget, selector);
}

void Widget::addSoundEventListener(std::function<void(Ref*, int)> callback)
{
    m_soundCallback = std::move(callback);
}

void Widget::setDestructCallback(Ref* pTarget, SEL_WidgetDestruct selector)
{
    m_destructCallback = selectorCallback(pTarget, selector);
}

void Widget::setDestructCallback(std::function<void(Widget*)> callback)
{
    m_destructCallback = std::move(callback);
}

bool Widget::onTouchBegan(Touch* pTouch, Event*)
{
    m_bHitted = false;
    const Vec2& location = pTouch->getLocation();
    if (isVisible() && isEnabled() && isAncestorsEnabled() && isAncestorsVisible())
    {
        // Stored before the hit test, so the position also changes for a touch that lands outside
        // a visible, enabled widget and is not claimed.
        m_touchBeganPosition = location;
        m_bHitted = hitTest(location) && isClippingParentContainsPoint(location);
    }
    if (!m_bHitted)
    {
        return false;
    }
    // The callbacks below may remove this widget from its parent and drop the last outside
    // reference. The extra reference keeps it alive until release(), after which no member may be
    // touched; the other handlers follow the same pattern.
    retain();
    setHighlighted(true);
    propagateTouchEvent(TOUCH_EVENT_BEGAN, pTouch);
    pushDownEvent();
    release();
    return true;
}

void Widget::onTouchMoved(Touch* pTouch, Event*)
{
    retain();
    m_touchMovePosition = pTouch->getLocation();
    // The highlight follows the finger: sliding off clears it and sliding back on restores it, so
    // a touch that left and returned can still end as a click.
    setHighlighted(hitTest(m_touchMovePosition));
    propagateTouchEvent(TOUCH_EVENT_MOVED, pTouch);
    moveEvent();
    release();
}

void Widget::onTouchEnded(Touch* pTouch, Event*)
{
    retain();
    m_touchEndPosition = pTouch->getLocation();
    // Ancestors see the phase before the highlight is read below, so a change they make to it
    // still affects the outcome.
    propagateTouchEvent(TOUCH_EVENT_ENDED, pTouch);
    // Saved because the next line clears the flag. The outcome comes from the highlight as it was
    // last set, not from a new hit test at the end position.
    bool bHighlighted = m_bHighlighted;
    setHighlighted(false);
    if (bHighlighted)
    {
        releaseUpEvent();
    }
    else
    {
        cancelUpEvent();
    }
    release();
}

void Widget::onTouchCancelled(Touch* pTouch, Event*)
{
    retain();
    propagateTouchEvent(TOUCH_EVENT_CANCELED, pTouch);
    setHighlighted(false);
    cancelUpEvent();
    release();
}

namespace
{

Widget* widgetAncestor(const Node* pNode)
{
    for (Node* pParent = pNode->getParent(); pParent != nullptr; pParent = pParent->getParent())
    {
        // Plain nodes between two widgets are stepped over, so grouping widgets under a bare Node
        // does not break the chain of touch propagation.
        if (Widget* pWidget = dynamic_cast<Widget*>(pParent))
        {
            return pWidget;
        }
    }
    return nullptr;
}

} // namespace

void Widget::interceptTouchEvent(TouchEventType eType, Widget* pSender, Touch* pTouch)
{
    if (!m_bPropagateTouchEvents)
    {
        return;
    }
    if (Widget* pAncestor = widgetAncestor(this))
    {
        // Passes on the original sender rather than this widget, so an ancestor several levels up
        // still learns which widget was touched. The chain stops at the first widget that has
        // propagation turned off.
        pAncestor->interceptTouchEvent(eType, pSender, pTouch);
    }
}

void Widget::propagateTouchEvent(TouchEventType eType, Touch* pTouch)
{
    if (!m_bPropagateTouchEvents)
    {
        return;
    }
    if (Widget* pAncestor = widgetAncestor(this))
    {
        pAncestor->interceptTouchEvent(eType, this, pTouch);
    }
}

void Widget::pushDownEvent()
{
    if (m_touchCallback)
    {
        m_touchCallback(this, TOUCH_EVENT_BEGAN);
    }
}

void Widget::moveEvent()
{
    if (m_touchCallback)
    {
        m_touchCallback(this, TOUCH_EVENT_MOVED);
    }
}

void Widget::releaseUpEvent()
{
    double dNow = Director::getInstance()->getTotalTime();
    double dGuard = Director::getInstance()->getWidgetClickGuard();
    // m_bHasReleased lets the very first release through even when the total time is still below
    // the guard. A rejected release leaves the stored time unchanged: with a guard of 0.5,
    // releases at 1.0, 1.3 and 1.6 are reported, cancelled and reported, as 1.6 is measured from
    // 1.0.
    if (!m_bClickGuardExempt && m_bHasReleased && dNow - m_dLastReleaseTime < dGuard)
    {
        cancelUpEvent();
        return;
    }
    // Recorded before the callbacks run, so a release triggered from inside one of them is already
    // subject to the guard.
    m_bHasReleased = true;
    m_dLastReleaseTime = dNow;
    // Copies: either callback may replace the listeners.
    std::function<void(Ref*, int)> soundCallback = m_soundCallback;
    std::function<void(Ref*, TouchEventType)> touchCallback = m_touchCallback;
    if (soundCallback)
    {
        soundCallback(this, m_nSoundType);
    }
    if (touchCallback)
    {
        touchCallback(this, TOUCH_EVENT_ENDED);
    }
}

void Widget::cancelUpEvent()
{
    if (m_touchCallback)
    {
        // The copy outlives the call; a callback that installs a new listener would otherwise
        // destroy the function object it is running from.
        std::function<void(Ref*, TouchEventType)> touchCallback = m_touchCallback;
        touchCallback(this, TOUCH_EVENT_CANCELED);
    }
}

// --- size

void Widget::setContentSize(const Size& size)
{
    // The requested size is remembered even while it is ignored. Given 100 x 40 with a 64 x 64
    // renderer, the widget measures 64 x 64 while ignoring and returns to 100 x 40 when
    // ignoreContentAdaptWithSize(false) is called.
    m_customSize = size;
    Node::setContentSize(m_bIgnoreSize ? getVirtualRendererSize() : size);
    onSizeChanged();
}

void Widget::ignoreContentAdaptWithSize(bool bIgnore)
{
    m_bIgnoreSize = bIgnore;
    Node::setContentSize(m_bIgnoreSize ? getVirtualRendererSize() : m_customSize);
    onSizeChanged();
}

Node* Widget::getVirtualRenderer()
{
    return nullptr;
}

Size Widget::getVirtualRendererSize() const
{
    // The base widget has no renderer, so it answers with the requested size and both size modes
    // give the same result; kinds that draw something override this.
    return m_customSize;
}

Vec2 Widget::getWorldPosition() const
{
    return convertToWorldSpace(getAnchorPointInPoints());
}

void Widget::onSizeChanged() {}

void Widget::addRenderer(Node* pRenderer, int nZOrder)
{
    if (pRenderer == nullptr)
    {
        return;
    }
    // Registered before it becomes a child, so code that runs during addChild() already sees it as
    // a renderer.
    m_setRenderers.insert(pRenderer);
    // Pictures show the widget's opacity and tint; labels keep the colour they are given.
    pRenderer->setCascadeOpacityEnabled(true);
    pRenderer->setCascadeColorEnabled(dynamic_cast<Label*>(pRenderer) == nullptr);
    Node::addChild(pRenderer, nZOrder);
}

void Widget::removeRenderer(Node* pRenderer)
{
    // Erasing doubles as the membership test: a node that was not added through addRenderer() is
    // left in place, even if it is a child.
    if (pRenderer == nullptr || m_setRenderers.erase(pRenderer) == 0)
    {
        return;
    }
    Node::removeChild(pRenderer, true);
}

void Widget::centerRenderer(Node* pRenderer) const
{
    if (pRenderer != nullptr)
    {
        pRenderer->setPosition(Vec2(m_contentSize.width * 0.5f, m_contentSize.height * 0.5f));
    }
}

void Widget::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void Widget::removeAllChildrenWithCleanup(bool bCleanup)
{
    // Iterates over a copy, because removeChild() changes the child list and would invalidate
    // iterators into it.
    std::vector<Node*> vecChildren = getChildren();
    for (Node* pChild : vecChildren)
    {
        if (!isRenderer(pChild))
        {
            removeChild(pChild, bCleanup);
        }
    }
}

// --- tree

Widget* Widget::createCloneInstance()
{
    return Widget::create();
}

Widget* Widget::clone()
{
    // The virtual factory makes an instance of the right kind. Properties are copied before the
    // children, so the clone is set up by the time its items are added.
    Widget* pClone = createCloneInstance();
    if (pClone == nullptr)
    {
        return nullptr;
    }
    pClone->copyProperties(this);
    pClone->copyClonedWidgetChildren(this);
    return pClone;
}

void Widget::copyClonedWidgetChildren(Widget* pModel)
{
    for (Node* pChild : pModel->getChildren())
    {
        if (pModel->isRenderer(pChild))
        {
            continue;
        }
        if (Widget* pWidget = dynamic_cast<Widget*>(pChild))
        {
            Widget* pCopy = pWidget->clone();
            if (pCopy != nullptr)
            {
                // Each child clones itself, which recurses through the subtree. Children that are
                // plain nodes are not copied, and neither is anything below them.
                addChild(pCopy, pWidget->getLocalZOrder());
            }
        }
    }
}

void Widget::copySpecialProperties(Widget*) {}

void Widget::copyProperties(Widget* pModel)
{
    setName(pModel->getName());
    setTag(pModel->getTag());
    setTouchEnabled(pModel->isTouchEnabled());
    setSwallowTouches(pModel->isSwallowTouches());
    m_bPropagateTouchEvents = pModel->m_bPropagateTouchEvents;
    m_bClickGuardExempt = pModel->m_bClickGuardExempt;
    m_nSoundType = pModel->m_nSoundType;
    setIntUserData(pModel->getIntUserData());
    setAnchorPoint(pModel->getAnchorPoint());
    setPosition(pModel->getPosition());
    setIgnoreAnchorPointForPosition(pModel->isIgnoreAnchorPointForPosition());
    setVisible(pModel->isVisible());
    setLocalZOrder(pModel->getLocalZOrder());
    setScaleX(pModel->getScaleX());
    setScaleY(pModel->getScaleY());
    setRotation(pModel->getRotation());
    setSkewX(pModel->getSkewX());
    setSkewY(pModel->getSkewY());
    setCascadeColorEnabled(pModel->isCascadeColorEnabled());
    setCascadeOpacityEnabled(pModel->isCascadeOpacityEnabled());
    setColor(pModel->getColor());
    setOpacity(pModel->getOpacity());
    // The kind's own properties (pictures, texts) come before the size, which may
    // depend on them.
    copySpecialProperties(pModel);
    // The flag is set directly so that the size is worked out once, by the next call. That call
    // gets the model's requested size, not its current one, which may have come from its renderer.
    m_bIgnoreSize = pModel->m_bIgnoreSize;
    setContentSize(pModel->m_customSize);
    setEnabled(pModel->isEnabled());
    setBright(pModel->isBright());
    // setBright() has just put a bright clone into the NORMAL style, so this step matters for a
    // model that is highlighted.
    if (pModel->m_bBright && pModel->m_eBrightStyle != BrightStyle::NONE)
    {
        setBrightStyle(pModel->m_eBrightStyle);
    }
}

Widget* Widget::getWidgetChildByTag(int nTag) const
{
    for (Node* pChild : getWidgetChildren())
    {
        if (pChild->getTag() == nTag && !isRenderer(pChild))
        {
            if (Widget* pWidget = dynamic_cast<Widget*>(pChild))
            {
                return pWidget;
            }
        }
    }
    return nullptr;
}

Widget* Widget::getWidgetChildByName(const std::string& strName) const
{
    for (Node* pChild : getWidgetChildren())
    {
        if (pChild->getName() == strName && !isRenderer(pChild))
        {
            if (Widget* pWidget = dynamic_cast<Widget*>(pChild))
            {
                return pWidget;
            }
        }
    }
    return nullptr;
}

namespace
{

template <typename Match>
Widget* seek(Widget* pRoot, Match match)
{
    if (pRoot == nullptr)
    {
        return nullptr;
    }
    // Checks a widget before its children and takes children in order, so with duplicate tags or
    // names the first match in depth-first order wins.
    if (match(pRoot))
    {
        return pRoot;
    }
    for (Node* pChild : pRoot->getWidgetChildren())
    {
        Widget* pWidget = dynamic_cast<Widget*>(pChild);
        // A renderer or plain node is skipped along with everything below it, so widgets nested
        // under one are not found.
        if (pWidget == nullptr || pRoot->isRenderer(pChild))
        {
            continue;
        }
        if (Widget* pFound = seek(pWidget, match))
        {
            return pFound;
        }
    }
    return nullptr;
}

} // namespace

Widget* Widget::seekWidgetByTag(Widget* pRoot, int nTag)
{
    return seek(pRoot, [nTag](Widget* p) { return p->getTag() == nTag; });
}

Widget* Widget::seekWidgetByName(Widget* pRoot, const std::string& strName)
{
    return seek(pRoot, [&strName](Widget* p) { return p->getName() == strName; });
}

} // namespace engine
