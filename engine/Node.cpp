/*
 * Implements a reference-counted scene tree whose nodes carry a transform, colour, actions and
 * timers. Children stay sorted by z-order in one vector; removal leaves a null hole that
 * compactChildren() sweeps out later, so code walking the vector directly must expect nulls.
 * Enter, exit and cleanup calls run from a parent down through its children. Actions and timers
 * belong to the shared services of the Director, and the running flag decides whether new ones
 * start paused.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace engine
{

namespace
{
// Shared by all parents and only counts up, so a later placement has a larger number wherever it
// happens.
uint64_t s_nNextOrderOfArrival = 1;
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// Retains a snapshot of the children so callbacks may change the tree meanwhile.
template <typename F>
void forEachChild(const std::vector<Node*>& vecChildren, F function)
{
    // A callback may remove and release a child, so the copy holds its own reference to each until
    // the last loop.
    std::vector<Node*> vecSnapshot = vecChildren;
    for (Node* pChild : vecSnapshot)
    {
        pChild->retain();
    }
    for (Node* pChild : vecSnapshot)
    {
        function(pChild);
    }
    for (Node* pChild : vecSnapshot)
    {
        pChild->release();
    }
}
} // namespace

Node::Node()
    : m_pScheduler(Director::getInstance()->getScheduler())
    , m_pActionManager(Director::getInstance()->getActionManager())
    , m_pEventDispatcher(Director::getInstance()->getEventDispatcher())
{
}

Node::~Node()
{
    for (Node* pChild : m_vecChildren)
    {
        // Removed children leave null slots until the next compaction, so the vector may hold some
        // here.
        if (pChild)
        {
            // Someone else may still hold the child, and it must not keep a pointer to a destroyed
            // parent.
            pChild->m_pParent = nullptr;
            pChild->release();
        }
    }
    m_vecChildren.clear();
    // A node kept alive past Director::destroyInstance() must not reach into the
    // services it was made with, which are gone.
    Director* pDirector = Director::peekInstance();
    // The scheduler is compared as well, because a Director created since then has other services
    // than the ones cached here.
    if (pDirector && pDirector->getScheduler() == m_pScheduler)
    {
        m_pEventDispatcher->removeEventListenersForTarget(this);
        m_pScheduler->unscheduleAllForTarget(this);
    }
}

Node* Node::create()
{
    Node* pRet = new Node();
    if (!pRet->init())
    {
        delete pRet;
        return nullptr;
    }
    // Hands the creator's reference to the autorelease pool; a caller that keeps the node must
    // retain it or add it to a parent.
    pRet->autorelease();
    return pRet;
}

bool Node::init()
{
    return true;
}

// --- tree

void Node::compactChildren() const
{
    // Holes are collected and swept in one pass, so removing many children does not shift the
    // vector each time.
    if (m_nRemovedChildren == 0 && !m_bChildSlotsStale)
    {
        return;
    }
    m_vecChildren.erase(std::remove(m_vecChildren.begin(), m_vecChildren.end(), nullptr),
                        m_vecChildren.end());
    for (size_t i = 0; i < m_vecChildren.size(); ++i)
    {
        m_vecChildren[i]->m_nSlotInParent = i;
    }
    m_nRemovedChildren = 0;
    m_bChildSlotsStale = false;
}

// Finds a child by the slot number cached in it, checked against the vector, with a linear search
// as fallback. Gives -1 for null, for another parent's child, and for a child already taken out of
// the vector while its parent pointer is still set.
long Node::findChildSlot(const Node* pChild) const
{
    if (!pChild || pChild->m_pParent != this)
    {
        return -1;
    }
    // Holes leave the other slot numbers right; an insertion before existing children does not.
    if (m_bChildSlotsStale)
    {
        compactChildren();
    }
    size_t nSlot = pChild->m_nSlotInParent;
    if (nSlot < m_vecChildren.size() && m_vecChildren[nSlot] == pChild)
    {
        return static_cast<long>(nSlot);
    }
    auto it = std::find(m_vecChildren.begin(), m_vecChildren.end(), pChild);
    return it == m_vecChildren.end() ? -1 : static_cast<long>(it - m_vecChildren.begin());
}

void Node::insertChild(Node* pChild, int nLocalZOrder)
{
    // The search below reads the z-order through each pointer, so holes must be gone first.
    compactChildren();
    pChild->m_nLocalZOrder = nLocalZOrder;
    pChild->m_nOrderOfArrival = s_nNextOrderOfArrival++;
    // Picks the place after all children of equal z-order: with orders 0, 0, 5 a new 0 goes to
    // index 2 and a new 5 to index 3.
    auto it = std::upper_bound(m_vecChildren.begin(), m_vecChildren.end(), nLocalZOrder,
                               [](int nZ, const Node* pOther) { return nZ < pOther->m_nLocalZOrder; });
    // Only a child placed before others moves their slots.
    m_bChildSlotsStale = it != m_vecChildren.end();
    pChild->m_nSlotInParent = static_cast<size_t>(it - m_vecChildren.begin());
    m_vecChildren.insert(it, pChild);
}

void Node::addChild(Node* pChild)
{
    if (pChild)
    {
        addChild(pChild, pChild->m_nLocalZOrder);
    }
}

void Node::addChild(Node* pChild, int nLocalZOrder)
{
    // A child that already has a parent is left where it is, not moved; remove it from there
    // first.
    if (!pChild || pChild->m_pParent || pChild == this)
    {
        return;
    }
    // This reference belongs to the parent and is given back on removal or in the destructor.
    pChild->retain();
    pChild->m_pParent = this;
    insertChild(pChild, nLocalZOrder);
    // When the parent is not running yet, its own onEnter() reaches the child later.
    if (m_bRunning)
    {
        pChild->onEnter();
        pChild->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* pChild, int nLocalZOrder, int nTag)
{
    // A child with a parent will be refused below, so its tag is left alone.
    if (pChild && !pChild->m_pParent)
    {
        pChild->setTag(nTag);
    }
    addChild(pChild, nLocalZOrder);
}

void Node::addChild(Node* pChild, int nLocalZOrder, const std::string& strName)
{
    if (pChild && !pChild->m_pParent)
    {
        pChild->setName(strName);
    }
    addChild(pChild, nLocalZOrder);
}

void Node::removeChild(Node* pChild, bool bCleanup)
{
    if (findChildSlot(pChild) < 0)
    {
        return;
    }
    // The child leaves the stage while still attached, so its callbacks can reach the parent.
    if (m_bRunning)
    {
        pChild->onExitTransitionDidStart();
        pChild->onExit();
    }
    if (bCleanup)
    {
        pChild->cleanup();
    }
    // onExit or cleanup may have changed the children; look again.
    long nSlot = findChildSlot(pChild);
    if (nSlot >= 0)
    {
        // Emptying the slot instead of erasing it keeps the slot numbers of later children right.
        m_vecChildren[static_cast<size_t>(nSlot)] = nullptr;
        ++m_nRemovedChildren;
        pChild->m_pParent = nullptr;
        // Must come before release(), which may destroy the child.
        tellChildLeft(pChild);
        pChild->release();
    }
}

void Node::removeChildByTag(int nTag, bool bCleanup)
{
    if (Node* pChild = getChildByTag(nTag))
    {
        removeChild(pChild, bCleanup);
    }
}

void Node::removeChildByName(const std::string& strName, bool bCleanup)
{
    if (Node* pChild = getChildByName(strName))
    {
        removeChild(pChild, bCleanup);
    }
}

void Node::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool bCleanup)
{
    compactChildren();
    std::vector<Node*> vecChildren;
    // The list is detached first, so children added by the callbacks below land in the emptied
    // vector and stay. Removing a detached child from a callback does nothing, as findChildSlot()
    // no longer finds it.
    vecChildren.swap(m_vecChildren);
    for (Node* pChild : vecChildren)
    {
        if (m_bRunning)
        {
            pChild->onExitTransitionDidStart();
            pChild->onExit();
        }
        if (bCleanup)
        {
            pChild->cleanup();
        }
        pChild->m_pParent = nullptr;
        tellChildLeft(pChild);
        pChild->release();
    }
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool bCleanup)
{
    if (m_pParent)
    {
        m_pParent->removeChild(this, bCleanup);
    }
}

Node* Node::getChildByTag(int nTag) const
{
    // Walks in z-order, so among children with the same tag the lowest wins, then the earliest
    // placed.
    for (Node* pChild : m_vecChildren)
    {
        if (pChild && pChild->m_nTag == nTag)
        {
            return pChild;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& strName) const
{
    for (Node* pChild : m_vecChildren)
    {
        if (pChild && pChild->m_strName == strName)
        {
            return pChild;
        }
    }
    return nullptr;
}

void Node::reorderChild(Node* pChild, int nLocalZOrder)
{
    long nSlot = findChildSlot(pChild);
    if (nSlot < 0)
    {
        return;
    }
    // Only the position changes: parent and reference stay, but the child goes behind others of
    // equal z-order, even when its own z-order is the same.
    m_vecChildren[static_cast<size_t>(nSlot)] = nullptr;
    ++m_nRemovedChildren;
    insertChild(pChild, nLocalZOrder);
}

void Node::setLocalZOrder(int nLocalZOrder)
{
    // Returning here keeps the node's place among siblings of equal z-order.
    if (nLocalZOrder == m_nLocalZOrder)
    {
        return;
    }
    if (m_pParent)
    {
        m_pParent->reorderChild(this, nLocalZOrder);
    }
    else
    {
        m_nLocalZOrder = nLocalZOrder;
    }
}

// --- geometry

void Node::setContentSize(const Size& size)
{
    if (size == m_contentSize)
    {
        return;
    }
    const Size old = m_contentSize;
    m_contentSize = size;
    // The owner is told after the new size is stored and gets the old one as an argument, so it
    // can compare both.
    if (m_pParent != nullptr && m_pParent->m_pChildLayoutOwner != nullptr)
    {
        m_pParent->m_pChildLayoutOwner->onChildResized(m_pParent, this, old);
    }
}

Vec2 Node::getAnchorPointInPoints() const
{
    return Vec2(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
}

AffineTransform Node::getNodeToParentTransform() const
{
    settleParentLayout();
    // Scale, then skew, then rotate, all about the anchor; then place the anchor.
    float fRadians = m_fRotation * kDegreesToRadians;
    // Positive angles turn the x axis towards negative y: 90 degrees takes (1, 0) to (0, -1).
    float fCos = std::cos(fRadians);
    float fSin = std::sin(fRadians);
    AffineTransform rotate(fCos, -fSin, fSin, fCos, 0, 0);
    AffineTransform skew(1.0f, std::tan(m_fSkewY * kDegreesToRadians), std::tan(m_fSkewX * kDegreesToRadians),
                         1.0f, 0, 0);
    AffineTransform linear = rotate.concat(skew).concat(AffineTransform::scale(m_fScaleX, m_fScaleY));
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 place = m_position;
    // Makes the position refer to the node's origin, not its anchor, as long as there is no
    // rotation, scale or skew.
    if (m_bIgnoreAnchorPointForPosition)
    {
        place += anchor;
    }
    // Chosen so that the anchor lands on `place`. With size 100x50, anchor (0.5, 0.5), position
    // (200, 100) and scale 2, the anchor is (50, 25) and the translation is (100, 50).
    linear.tx = place.x - (linear.a * anchor.x + linear.c * anchor.y);
    linear.ty = place.y - (linear.b * anchor.x + linear.d * anchor.y);
    return linear;
}

AffineTransform Node::getParentToNodeTransform() const
{
    return getNodeToParentTransform().invert();
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* pNode = m_pParent; pNode; pNode = pNode->m_pParent)
    {
        // The parent's transform applies after the child's: x 10 inside a parent at x 100 with
        // scale 2 and a zero anchor becomes 120.
        transform = pNode->getNodeToParentTransform().concat(transform);
    }
    return transform;
}

AffineTransform Node::getWorldToNodeTransform() const
{
    return getNodeToWorldTransform().invert();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    // Measured from the anchor: for size 100x50 and anchor (0.5, 0.5), the node's origin gives
    // (-50, -25).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* pTouch) const
{
    return pTouch ? convertToNodeSpace(pTouch->getLocation()) : Vec2::ZERO;
}

Rect Node::getBoundingBox() const
{
    // The box is in the parent's coordinates and covers this node's content size, not its
    // children.
    return getNodeToParentTransform().apply(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

// --- children placed by another node

void Node::setChildLayoutOwner(Node* pOwner)
{
    m_pChildLayoutOwner = pOwner;
    // A pending layout is dropped with its owner, since settleChildLayout() calls the owner
    // without a null check.
    m_bChildLayoutPending = m_bChildLayoutPending && pOwner != nullptr;
}

void Node::settleChildLayout()
{
    if (!m_bChildLayoutPending)
    {
        return;
    }
    // Cleared first: the layout itself moves the children.
    m_bChildLayoutPending = false;
    m_pChildLayoutOwner->layOutChildren(this);
}

void Node::layOutChildren(Node*) {}

void Node::onChildLeft(Node*, Node*) {}

void Node::onChildResized(Node*, Node*, const Size&) {}

void Node::tellChildLeft(Node* pChild)
{
    if (m_pChildLayoutOwner != nullptr)
    {
        m_pChildLayoutOwner->onChildLeft(this, pChild);
    }
}

// --- appearance

uint8_t Node::getDisplayedOpacity() const
{
    // The flag is read on the node itself, so the climb ends at the first ancestor that does not
    // cascade.
    if (!m_bCascadeOpacity || !m_pParent)
    {
        return m_cOpacity;
    }
    // Integer division rounds down at each level: 128 under a parent showing 128 gives 64, while
    // 255 leaves a value as it is.
    return static_cast<uint8_t>(m_cOpacity * m_pParent->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const
{
    if (!m_bCascadeColor || !m_pParent)
    {
        return m_color;
    }
    Color3B parent = m_pParent->getDisplayedColor();
    return Color3B(static_cast<uint8_t>(m_color.r * parent.r / 255),
                   static_cast<uint8_t>(m_color.g * parent.g / 255),
                   static_cast<uint8_t>(m_color.b * parent.b / 255));
}

// --- actions

Action* Node::runAction(Action* pAction)
{
    // An action given to a node that is not running starts paused; resume() in onEnter() sets it
    // going.
    m_pActionManager->addAction(pAction, this, !m_bRunning);
    return pAction;
}

void Node::stopAction(Action* pAction)
{
    m_pActionManager->removeAction(pAction);
}

void Node::stopAllActions()
{
    m_pActionManager->removeAllActionsFromTarget(this);
}

void Node::stopActionByTag(int nTag)
{
    m_pActionManager->removeActionByTag(nTag, this);
}

Action* Node::getActionByTag(int nTag) const
{
    return m_pActionManager->getActionByTag(nTag, this);
}

size_t Node::getNumberOfRunningActions() const
{
    return m_pActionManager->getNumberOfRunningActionsInTarget(this);
}

// --- scheduling

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int nPriority)
{
    // The callback captures a bare `this`, so it must be unscheduled before the node is gone, as
    // the destructor does.
    m_pScheduler->scheduleUpdate(this, nPriority, !m_bRunning, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    m_pScheduler->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, float fInterval, const std::string& strKey)
{
    m_pScheduler->schedule(std::move(callback), this, fInterval, Scheduler::REPEAT_FOREVER, 0.0f, !m_bRunning,
                           strKey);
}

void Node::schedule(std::function<void(float)> callback, float fInterval, unsigned nRepeat, float fDelay,
                    const std::string& strKey)
{
    m_pScheduler->schedule(std::move(callback), this, fInterval, nRepeat, fDelay, !m_bRunning, strKey);
}

void Node::scheduleOnce(std::function<void(float)> callback, float fDelay, const std::string& strKey)
{
    // Zero repeats means a single call after the delay.
    m_pScheduler->schedule(std::move(callback), this, 0.0f, 0, fDelay, !m_bRunning, strKey);
}

void Node::unschedule(const std::string& strKey)
{
    m_pScheduler->unschedule(strKey, this);
}

bool Node::isScheduled(const std::string& strKey) const
{
    return m_pScheduler->isScheduled(strKey, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks()
{
    m_pScheduler->unscheduleAllForTarget(this);
}

// --- life cycle

void Node::onEnter()
{
    // Set before the children are visited: a child added by their callbacks is entered by
    // addChild() and is not in the snapshot, so it enters once.
    m_bRunning = true;
    resume();
    forEachChild(getChildren(), [](Node* pChild) { pChild->onEnter(); });
}

void Node::onEnterTransitionDidFinish()
{
    forEachChild(getChildren(), [](Node* pChild) { pChild->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart()
{
    forEachChild(getChildren(), [](Node* pChild) { pChild->onExitTransitionDidStart(); });
}

void Node::onExit()
{
    pause();
    // Cleared before the walk, so a child removed by a callback gets its onExit() from the
    // snapshot and not a second one from removeChild().
    m_bRunning = false;
    forEachChild(getChildren(), [](Node* pChild) { pChild->onExit(); });
}

void Node::cleanup()
{
    // Drops actions and timers for the whole subtree, where onExit() merely pauses them; a node
    // removed without cleanup picks them up again when it next enters.
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChild(getChildren(), [](Node* pChild) { pChild->cleanup(); });
}

void Node::pause()
{
    m_pScheduler->pauseTarget(this);
    m_pActionManager->pauseTarget(this);
}

void Node::resume()
{
    m_pScheduler->resumeTarget(this);
    m_pActionManager->resumeTarget(this);
}

} // namespace engine
