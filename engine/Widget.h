#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/Node.h"

namespace engine
{

class Event;
class EventListenerTouchOneByOne;
class Touch;
class Widget;

// Touch phases reported to a widget's touch listener, with the widget as sender.
enum TouchEventType
{
    TOUCH_EVENT_BEGAN = 0,
    TOUCH_EVENT_MOVED = 1,
    TOUCH_EVENT_ENDED = 2,
    TOUCH_EVENT_CANCELED = 3,
};

// Where a widget's picture comes from: a picture file, or a frame of a loaded sheet.
enum class TextureResType
{
    LOCAL = 0,
    PLIST = 1
};

enum class BrightStyle
{
    NONE = -1,
    NORMAL = 0,
    HIGHLIGHT = 1
};

using SEL_TouchEvent = void (Ref::*)(Ref* pSender, TouchEventType eType);
using SEL_SoundEvent = void (Ref::*)(Ref* pSender, int nSoundType);
using SEL_WidgetDestruct = void (Ref::*)(Widget* pWidget);
#define toucheventselector(_SELECTOR) (engine::SEL_TouchEvent)(&_SELECTOR)
#define soundeventselector(_SELECTOR) (engine::SEL_SoundEvent)(&_SELECTOR)
#define widgetdestructselector(_SELECTOR) (engine::SEL_WidgetDestruct)(&_SELECTOR)

// Base of the UI widgets. A touch-enabled widget listens for touches with scene-graph
// priority (the widget drawn on top is asked first) and, by default, swallows the
// touches it claims. It claims a touch that begins inside it while it and every
// ancestor are visible and enabled and no clipping ancestor cuts the point away. It
// reports began, moved, ended (released on it) and cancelled (released off it, or
// taken over by a scroll view) to its touch listener.
//
// Click guard: a release on a widget less than Director::getWidgetClickGuard() seconds
// (frame time) after its previous reported release is reported as cancelled instead;
// an exempt widget reports every release.
//
// Pictures and labels that a widget draws with are its "renderers": children that
// clones, child look-ups of the layout and tree printouts leave out.
class Widget : public Node
{
public:
    static Widget* create();
    bool init() override;

    // The kind of widget: "Widget", "Layout", "Button", "Label" (the text widget),
    // "TextField", "ImageView", "LoadingBar", "Slider", "TextBMFont", "ScrollView",
    // "ListView", "RichText".
    virtual std::string getDescription() const;

    // --- touch
    virtual void setTouchEnabled(bool bEnabled);
    bool isTouchEnabled() const { return m_bTouchEnabled; }
    void setSwallowTouches(bool bSwallow);
    bool isSwallowTouches() const { return m_bSwallowTouches; }
    // When on, touches of this widget are also shown to the nearest widget ancestor
    // (a scroll view takes a drag over from its items this way).
    void setPropagateTouchEvents(bool bPropagate) { m_bPropagateTouchEvents = bPropagate; }
    bool isPropagateTouchEvents() const { return m_bPropagateTouchEvents; }
    virtual void setEnabled(bool bEnabled);
    bool isEnabled() const { return m_bEnabled; }
    void setBright(bool bBright);
    bool isBright() const { return m_bBright; }
    void setBrightStyle(BrightStyle eStyle);
    BrightStyle getBrightStyle() const { return m_eBrightStyle; }
    void setHighlighted(bool bHighlighted);
    bool isHighlighted() const { return m_bHighlighted; }
    // A world point inside the widget's content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether every clipping ancestor contains the world point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;

    void addTouchEventListener(Ref* pTarget, SEL_TouchEvent selector);
    void addTouchEventListener(std::function<void(Ref*, TouchEventType)> callback);
    // World positions of the current or last touch.
    const Vec2& getTouchBeganPosition() const { return m_touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return m_touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return m_touchEndPosition; }

    void setClickGuardExempt(bool bExempt) { m_bClickGuardExempt = bExempt; }
    bool isClickGuardExempt() const { return m_bClickGuardExempt; }

    // --- sound: called with the widget and its sound type when a release is reported
    void setSoundType(int nType) { m_nSoundType = nType; }
    int getSoundType() const { return m_nSoundType; }
    void addSoundEventListener(Ref* pTarget, SEL_SoundEvent selector);
    void addSoundEventListener(std::function<void(Ref*, int)> callback);

    // --- destruction: called once from the destructor (replacing what was set)
    void setDestructCallback(Ref* pTarget, SEL_WidgetDestruct selector);
    void setDestructCallback(std::function<void(Widget*)> callback);

    // --- size: a widget either takes its renderer's size (ignoring the size it is given)
    // or keeps the size it is given
    void setContentSize(const Size& size) override;
    void setSize(const Size& size) { setContentSize(size); }
    const Size& getSize() const { return getContentSize(); }
    virtual void ignoreContentAdaptWithSize(bool bIgnore);
    bool isIgnoreContentAdaptWithSize() const { return m_bIgnoreSize; }
    const Size& getCustomSize() const { return m_customSize; }
    // The node that draws the widget's main picture or text (null when none).
    virtual Node* getVirtualRenderer();
    virtual Size getVirtualRendererSize() const;
    Vec2 getWorldPosition() const;

    // --- tree
    // A copy of the widget and all its widget descendants, sharing nothing with it
    // (listeners and callbacks are not copied). Autoreleased.
    Widget* clone();
    // Direct widget children by tag or name (renderers excluded).
    Widget* getWidgetChildByTag(int nTag) const;
    Widget* getWidgetChildByName(const std::string& strName) const;
    // Depth-first search of the whole tree below root (root included).
    static Widget* seekWidgetByTag(Widget* pRoot, int nTag);
    static Widget* seekWidgetByName(Widget* pRoot, const std::string& strName);
    bool isRenderer(const Node* pChild) const { return m_setRenderers.count(pChild) != 0; }
    // The nodes that hold this widget's items: its children, or a scroll view's inner
    // container's children.
    virtual const std::vector<Node*>& getWidgetChildren() const { return getChildren(); }
    // Removes the widget children, keeping the renderers.
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool bCleanup) override;

    // --- touch listener hooks (public so a container can forward touches)
    virtual bool onTouchBegan(Touch* pTouch, Event* pEvent);
    virtual void onTouchMoved(Touch* pTouch, Event* pEvent);
    virtual void onTouchEnded(Touch* pTouch, Event* pEvent);
    virtual void onTouchCancelled(Touch* pTouch, Event* pEvent);
    // A descendant's touch shown to this widget (see setPropagateTouchEvents); the
    // default passes it on to the next widget ancestor.
    virtual void interceptTouchEvent(TouchEventType eType, Widget* pSender, Touch* pTouch);

protected:
    Widget();
    ~Widget() override;

    virtual Widget* createCloneInstance();
    virtual void copySpecialProperties(Widget* pModel);
    virtual void copyClonedWidgetChildren(Widget* pModel);
    void copyProperties(Widget* pModel);

    virtual void onSizeChanged();
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}

    void addRenderer(Node* pRenderer, int nZOrder);
    void removeRenderer(Node* pRenderer);
    // Renderers sit at the widget's centre.
    void centerRenderer(Node* pRenderer) const;

    // Reported phases; releaseUpEvent applies the click guard.
    void pushDownEvent();
    void moveEvent();
    void releaseUpEvent();
    void cancelUpEvent();
    void propagateTouchEvent(TouchEventType eType, Touch* pTouch);
    bool isAncestorsEnabled() const;
    bool isAncestorsVisible() const;

    // Whether this widget clips its children to its rectangle (layouts).
    virtual bool isClippingEnabledForHitTest() const { return false; }

    bool m_bTouchEnabled = false;
    bool m_bSwallowTouches = true;
    bool m_bPropagateTouchEvents = true;
    bool m_bEnabled = true;
    bool m_bBright = true;
    bool m_bHighlighted = false;
    bool m_bHitted = false;
    BrightStyle m_eBrightStyle = BrightStyle::NONE;
    bool m_bIgnoreSize = false;
    Size m_customSize;
    bool m_bClickGuardExempt = false;
    bool m_bHasReleased = false;
    double m_dLastReleaseTime = 0.0;
    int m_nSoundType = 0;

    Vec2 m_touchBeganPosition;
    Vec2 m_touchMovePosition;
    Vec2 m_touchEndPosition;

    EventListenerTouchOneByOne* m_pTouchListener = nullptr;
    std::function<void(Ref*, TouchEventType)> m_touchCallback;
    std::function<void(Ref*, int)> m_soundCallback;
    std::function<void(Widget*)> m_destructCallback;
    std::set<const Node*> m_setRenderers;
};

} // namespace engine
