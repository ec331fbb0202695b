#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/AffineTransform.h"
#include "engine/Color3B.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Size.h"
#include "engine/Vec2.h"

namespace engine
{

class Action;
class ActionManager;
class EventDispatcher;
class Scheduler;
class Touch;

// A scene-graph node. Children are kept in draw order: by local z-order, then by the
// order they were added (or last re-ordered). A parent holds one reference to each
// child. Rotation is in degrees, clockwise positive; skew in degrees.
//
// A node's actions and schedules are paused while it is not running (not in the
// running scene), and resume when it enters one.
class Node : public Ref
{
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();

    // --- tree
    virtual void addChild(Node* pChild);
    virtual void addChild(Node* pChild, int nLocalZOrder);
    virtual void addChild(Node* pChild, int nLocalZOrder, int nTag);
    virtual void addChild(Node* pChild, int nLocalZOrder, const std::string& strName);
    virtual void removeChild(Node* pChild, bool bCleanup = true);
    void removeChildByTag(int nTag, bool bCleanup = true);
    void removeChildByName(const std::string& strName, bool bCleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool bCleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool bCleanup);
    // Virtual so that a container which keeps its items in an inner node (a scroll
    // view) can look there.
    virtual Node* getChildByTag(int nTag) const;
    virtual Node* getChildByName(const std::string& strName) const;
    const std::vector<Node*>& getChildren() const
    {
        compactChildren();
        return m_vecChildren;
    }
    size_t getChildrenCount() const { return m_vecChildren.size() - m_nRemovedChildren; }
    Node* getParent() const { return m_pParent; }
    void reorderChild(Node* pChild, int nLocalZOrder);

    void setTag(int nTag) { m_nTag = nTag; }
    int getTag() const { return m_nTag; }
    void setName(const std::string& strName) { m_strName = strName; }
    const std::string& getName() const { return m_strName; }
    void setLocalZOrder(int nLocalZOrder);
    int getLocalZOrder() const { return m_nLocalZOrder; }

    // --- geometry
    // A child of a container whose owner places its children lazily (see
    // setChildLayoutOwner) is placed before its position is read or written.
    virtual void setPosition(const Vec2& position)
    {
        settleParentLayout();
        m_position = position;
    }
    void setPosition(float fX, float fY) { setPosition(Vec2(fX, fY)); }
    const Vec2& getPosition() const
    {
        settleParentLayout();
        return m_position;
    }
    void setPositionX(float fX) { setPosition(Vec2(fX, getPosition().y)); }
    void setPositionY(float fY) { setPosition(Vec2(getPosition().x, fY)); }
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }
    virtual void setAnchorPoint(const Vec2& anchor)
    {
        settleParentLayout();
        m_anchorPoint = anchor;
    }
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }
    // When set, the position places the lower-left corner rather than the anchor
    // (layers and scenes); rotation and scale still turn about the anchor.
    void setIgnoreAnchorPointForPosition(bool bIgnore) { m_bIgnoreAnchorPointForPosition = bIgnore; }
    bool isIgnoreAnchorPointForPosition() const { return m_bIgnoreAnchorPointForPosition; }
    virtual void setScale(float fScale)
    {
        settleParentLayout();
        m_fScaleX = m_fScaleY = fScale;
    }
    void setScale(float fScaleX, float fScaleY)
    {
        setScaleX(fScaleX);
        setScaleY(fScaleY);
    }
    virtual void setScaleX(float fScaleX)
    {
        settleParentLayout();
        m_fScaleX = fScaleX;
    }
    virtual void setScaleY(float fScaleY)
    {
        settleParentLayout();
        m_fScaleY = fScaleY;
    }
    // The common scale; meaningful when X and Y agree (returns X).
    float getScale() const { return m_fScaleX; }
    float getScaleX() const { return m_fScaleX; }
    float getScaleY() const { return m_fScaleY; }
    virtual void setRotation(float fDegrees) { m_fRotation = fDegrees; }
    float getRotation() const { return m_fRotation; }
    virtual void setSkewX(float fDegrees) { m_fSkewX = fDegrees; }
    virtual void setSkewY(float fDegrees) { m_fSkewY = fDegrees; }
    float getSkewX() const { return m_fSkewX; }
    float getSkewY() const { return m_fSkewY; }

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, measured from the anchor point instead of the lower-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* pTouch) const;
    // The content rectangle in the parent's coordinates.
    Rect getBoundingBox() const;

    // --- children placed by another node
    // The owner (a list view, for its inner container) places this node's children
    // itself and may defer it: after setChildLayoutPending(), the owner's
    // layOutChildren runs once, before the next read or write of a child's position,
    // anchor, scale or transform. The owner also hears of every child that leaves this
    // node or changes its content size. An owner clears itself before it goes.
    void setChildLayoutOwner(Node* pOwner);
    void setChildLayoutPending() { m_bChildLayoutPending = m_pChildLayoutOwner != nullptr; }
    // Runs the owner's pending layout now, if there is one.
    void settleChildLayout();

    // --- appearance
    virtual void setVisible(bool bVisible) { m_bVisible = bVisible; }
    bool isVisible() const { return m_bVisible; }
    virtual void setOpacity(uint8_t cOpacity) { m_cOpacity = cOpacity; }
    uint8_t getOpacity() const { return m_cOpacity; }
    virtual void setColor(const Color3B& color) { m_color = color; }
    const Color3B& getColor() const { return m_color; }
    // With cascading on, the displayed value is the node's own times its parent's
    // displayed value.
    void setCascadeOpacityEnabled(bool bEnabled) { m_bCascadeOpacity = bEnabled; }
    bool isCascadeOpacityEnabled() const { return m_bCascadeOpacity; }
    void setCascadeColorEnabled(bool bEnabled) { m_bCascadeColor = bEnabled; }
    bool isCascadeColorEnabled() const { return m_bCascadeColor; }
    uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    void setUserData(void* pUserData) { m_pUserData = pUserData; }
    void* getUserData() const { return m_pUserData; }
    void setIntUserData(int nUserData) { m_nIntUserData = nUserData; }
    int getIntUserData() const { return m_nIntUserData; }

    // --- actions
    Action* runAction(Action* pAction);
    void stopAction(Action* pAction);
    void stopAllActions();
    void stopActionByTag(int nTag);
    Action* getActionByTag(int nTag) const;
    size_t getNumberOfRunningActions() const;

    // --- scheduling (the node is the scheduler target)
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int nPriority);
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(std::function<void(float)> callback, float fInterval, const std::string& strKey);
    void schedule(std::function<void(float)> callback, float fInterval, unsigned nRepeat, float fDelay,
                  const std::string& strKey);
    void scheduleOnce(std::function<void(float)> callback, float fDelay, const std::string& strKey);
    void unschedule(const std::string& strKey);
    bool isScheduled(const std::string& strKey) const;
    void unscheduleAllCallbacks();

    // --- life cycle
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops this node's and its children's actions and schedules.
    virtual void cleanup();
    bool isRunning() const { return m_bRunning; }
    // Pauses or resumes this node's actions and schedules.
    void pause();
    void resume();

    Scheduler* getScheduler() const { return m_pScheduler; }
    ActionManager* getActionManager() const { return m_pActionManager; }
    EventDispatcher* getEventDispatcher() const { return m_pEventDispatcher; }

protected:
    Node();
    ~Node() override;

    void insertChild(Node* pChild, int nLocalZOrder);
    // Drops the slots of removed children and renumbers the others.
    void compactChildren() const;
    // The slot of a child in m_vecChildren, -1 when it is not a child of this node.
    long findChildSlot(const Node* pChild) const;

    void settleParentLayout() const
    {
        if (m_pParent != nullptr && m_pParent->m_bChildLayoutPending)
        {
            m_pParent->settleChildLayout();
        }
    }
    // Hooks of an owner of a container's child layout (see setChildLayoutOwner). A
    // child that leaves is already detached and still alive.
    virtual void layOutChildren(Node* pContainer);
    virtual void onChildLeft(Node* pContainer, Node* pChild);
    virtual void onChildResized(Node* pContainer, Node* pChild, const Size& oldSize);
    void tellChildLeft(Node* pChild);

    Scheduler* m_pScheduler;
    ActionManager* m_pActionManager;
    EventDispatcher* m_pEventDispatcher;

    // In z order, then in order of arrival. A child removed one by one leaves a null in
    // its slot, dropped in one pass the next time the children are read, so that
    // removing many children costs linear time; each child knows its slot.
    mutable std::vector<Node*> m_vecChildren;
    mutable size_t m_nRemovedChildren = 0;
    mutable bool m_bChildSlotsStale = false;
    mutable size_t m_nSlotInParent = 0;
    int m_nTag = INVALID_TAG;
    std::string m_strName;
    int m_nLocalZOrder = 0;
    uint64_t m_nOrderOfArrival = 0;

    Node* m_pChildLayoutOwner = nullptr;

    // Together: every read of the geometry looks at the parent (for a pending layout).
    Node* m_pParent = nullptr;
    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_fScaleX = 1.0f;
    float m_fScaleY = 1.0f;
    bool m_bIgnoreAnchorPointForPosition = false;
    bool m_bChildLayoutPending = false;
    float m_fRotation = 0.0f;
    float m_fSkewX = 0.0f;
    float m_fSkewY = 0.0f;

    bool m_bVisible = true;
    uint8_t m_cOpacity = 255;
    Color3B m_color;
    bool m_bCascadeOpacity = false;
    bool m_bCascadeColor = false;

    void* m_pUserData = nullptr;
    int m_nIntUserData = 0;
    bool m_bRunning = false;
};

} // namespace engine
