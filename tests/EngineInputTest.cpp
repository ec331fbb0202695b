/*
 * Feeds touches and key presses into the engine's event dispatcher and checks which listeners hear
 * them and in what order. Except in the coordinate test, callbacks append a line to a log that is
 * compared as a whole, so a missing, extra or misplaced call fails. Listeners are registered
 * either with a node, which ties them to its draw order, or with a fixed priority number. For
 * touches, the result of onTouchBegan decides whether the listener claims the touch and hears its
 * later phases.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Node.h"
#include "engine/Touch.h"

using namespace engine;

class InputTest : public EngineFixture
{
protected:
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // A 100 x 100 node at the origin whose listener logs every phase and claims touches
    // that land inside it.
    EventListenerTouchOneByOne* addTouchNode(Node* pParent, const std::string& strName, int nZ, bool bSwallow)
    {
        Node* pNode = Node::create();
        pNode->setContentSize(Size(100, 100));
        pParent->addChild(pNode, nZ, strName);
        auto* pListener = EventListenerTouchOneByOne::create();
        pListener->setSwallowTouches(bSwallow);
        // The raw pNode can be captured because the listener is registered with that node and is
        // unregistered when the node dies. The name is copied, since the callbacks outlive this
        // call.
        pListener->onTouchBegan = [this, pNode, strName](Touch* pTouch, Event*)
        {
            // Converting to the node's own space lets one fixed rectangle serve at any position.
            // With topchild at x 50, a touch at x 60 becomes 10 and is inside; one at x 10 becomes
            // -40 and is outside.
            Vec2 local = pNode->convertTouchToNodeSpace(pTouch);
            bool bInside = Rect(0, 0, 100, 100).containsPoint(local);
            m_log.push_back(strName + (bInside ? ".began" : ".missed"));
            // False gives the touch up, so a node that logged ".missed" logs no move or end for
            // it.
            return bInside;
        };
        pListener->onTouchMoved = [this, strName](Touch*, Event*) { m_log.push_back(strName + ".moved"); };
        pListener->onTouchEnded = [this, strName](Touch*, Event*) { m_log.push_back(strName + ".ended"); };
        pListener->onTouchCancelled = [this, strName](Touch*, Event*)
        { m_log.push_back(strName + ".cancelled"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(pListener, pNode);
        return pListener;
    }

    std::vector<std::string> m_log;
};

TEST_F(InputTest, TopMostNodeFirstAndSwallowingStopsTheRest)
{
    // Draw order: back (z -1), then the scene's other children: mid, then top (added
    // later at the same z), and top's child drawn above top itself.
    addTouchNode(m_pScene, "back", -1, false);
    addTouchNode(m_pScene, "mid", 0, false);
    addTouchNode(m_pScene, "top", 0, false);
    addTouchNode(m_pScene->getChildByName("top"), "topchild", 0, true);
    m_pScene->getChildByName("top")->getChildByName("topchild")->setPosition(50, 0);

    dispatcher()->injectTouchBegan(1, Vec2(10, 10)); // outside topchild
    dispatcher()->injectTouchMoved(1, Vec2(12, 10));
    dispatcher()->injectTouchEnded(1, Vec2(12, 10));
    // topchild misses, so its swallow flag has no effect and the touch goes on to the three nodes
    // below. All of them claim it, and they hear each later phase in the same front-to-back order.
    EXPECT_EQ(m_log, (std::vector<std::string>{"topchild.missed", "top.began", "mid.began", "back.began",
                                               "top.moved", "mid.moved", "back.moved", "top.ended",
                                               "mid.ended", "back.ended"}));

    m_log.clear();
    dispatcher()->injectTouchBegan(2, Vec2(60, 10)); // inside the swallowing topchild
    dispatcher()->injectTouchMoved(2, Vec2(61, 10));
    dispatcher()->injectTouchCancelled(2, Vec2(61, 10));
    dispatcher()->injectTouchMoved(2, Vec2(62, 10)); // over: nobody hears it
    // top, mid and back cover this point as well, but the claim by a swallowing listener keeps
    // even the began phase from them.
    EXPECT_EQ(m_log, (std::vector<std::string>{"topchild.began", "topchild.moved", "topchild.cancelled"}));
}

TEST_F(InputTest, HiddenOrOffStageNodesAndFixedPriorities)
{
    addTouchNode(m_pScene, "a", 0, false);
    addTouchNode(m_pScene, "hidden", 1, true);
    addTouchNode(m_pScene->getChildByName("hidden"), "hiddenchild", 0, true);
    // Hiding the parent silences hiddenchild too, although its own visible flag is untouched.
    m_pScene->getChildByName("hidden")->setVisible(false);
    // Not added to the scene, so its child's listener should stay silent. That listener swallows,
    // so if it were heard it would also cut off those after it.
    Node* pOffStage = Node::create();
    addTouchNode(pOffStage, "offstage", 0, true);

    auto* pEarly = EventListenerTouchOneByOne::create();
    pEarly->onTouchBegan = [this](Touch*, Event*)
    {
        m_log.push_back("fixed-1");
        return false;
    };
    // A negative priority runs before the scene graph listeners and a positive one after them,
    // which puts a.began between the two fixed entries.
    dispatcher()->addEventListenerWithFixedPriority(pEarly, -1);
    auto* pLate = EventListenerTouchOneByOne::create();
    pLate->onTouchBegan = [this](Touch*, Event*)
    {
        m_log.push_back("fixed+1");
        // Refusing the touch means the fixed listeners log only its start; just a.ended follows.
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(pLate, 1);
    dispatcher()->addEventListenerWithFixedPriority(pLate, 2); // registered once only

    dispatcher()->injectTouchBegan(1, Vec2(10, 10));
    dispatcher()->injectTouchEnded(1, Vec2(10, 10));
    EXPECT_EQ(m_log, (std::vector<std::string>{"fixed-1", "a.began", "fixed+1", "a.ended"}));

    // A claimer hidden during the touch still hears its end; a disabled one hears nothing new.
    m_log.clear();
    dispatcher()->injectTouchBegan(1, Vec2(10, 10));
    m_pScene->getChildByName("a")->setVisible(false);
    dispatcher()->injectTouchEnded(1, Vec2(10, 10));
    pEarly->setEnabled(false);
    dispatcher()->injectTouchBegan(2, Vec2(10, 10));
    // The last entry is touch 2: pEarly is disabled and "a" is hidden by then, so only pLate hears
    // it.
    EXPECT_EQ(m_log, (std::vector<std::string>{"fixed-1", "a.began", "fixed+1", "a.ended", "fixed+1"}));
}

TEST_F(InputTest, AListenerThatHearsWhenHiddenKeepsItsDrawOrderPlace)
{
    addTouchNode(m_pScene, "low", 0, false);
    // The flag belongs to this one listener and does not spread to child nodes: "plain", under the
    // hidden overlay, stays silent.
    addTouchNode(m_pScene, "overlay", 1, false)->setHearsWhenHidden(true);
    addTouchNode(m_pScene, "top", 2, false);
    addTouchNode(m_pScene->getChildByName("overlay"), "plain", 0, false);
    m_pScene->getChildByName("overlay")->setVisible(false);
    m_pScene->getChildByName("top")->setVisible(false);

    dispatcher()->injectTouchBegan(1, Vec2(10, 10));
    dispatcher()->injectTouchEnded(1, Vec2(10, 10));
    // top is hidden without the flag and drops out. overlay has z 1 and low has z 0, so overlay
    // still comes first.
    EXPECT_EQ(m_log, (std::vector<std::string>{"overlay.began", "low.began", "overlay.ended", "low.ended"}));
}

TEST_F(InputTest, ScreenPointsMapThroughTheDesignResolution)
{
    GLView* pView = Director::getInstance()->getOpenGLView();
    // The frame is twice the design size on both axes, so injected points are halved: (640, 960)
    // becomes (320, 480) and (660, 900) becomes (330, 450). The y axis is scaled, not flipped, and
    // the delta is in design units too.
    pView->setFrameSize(1280, 1920); // twice the design size
    Vec2 began, moved, start, delta;
    auto* pListener = EventListenerTouchOneByOne::create();
    pListener->onTouchBegan = [&](Touch* pTouch, Event*)
    {
        began = pTouch->getLocation();
        // The touch must be claimed, or onTouchMoved would not be called and the last three values
        // would stay unset.
        return true;
    };
    pListener->onTouchMoved = [&](Touch* pTouch, Event*)
    {
        moved = pTouch->getLocation();
        start = pTouch->getStartLocation();
        delta = pTouch->getDelta();
    };
    dispatcher()->addEventListenerWithFixedPriority(pListener, 1);
    dispatcher()->injectTouchBegan(3, Vec2(640, 960));
    dispatcher()->injectTouchMoved(3, Vec2(660, 900));
    EXPECT_EQ(began, Vec2(320, 480));
    EXPECT_EQ(moved, Vec2(330, 450));
    EXPECT_EQ(start, Vec2(320, 480));
    EXPECT_EQ(delta, Vec2(10, -30));
}

TEST_F(InputTest, KeysReachRunningListenersUntilStopped)
{
    std::vector<std::string> log;
    Node* pLower = Node::create();
    Node* pUpper = Node::create();
    m_pScene->addChild(pLower, 0);
    m_pScene->addChild(pUpper, 1);
    auto* pLowerKeys = EventListenerKeyboard::create();
    pLowerKeys->onKeyPressed = [&log](int nKey, Event*) { log.push_back("lower " + std::to_string(nKey)); };
    pLowerKeys->onKeyReleased = [&log](int nKey, Event*)
    { log.push_back("lower up " + std::to_string(nKey)); };
    dispatcher()->addEventListenerWithSceneGraphPriority(pLowerKeys, pLower);
    auto* pUpperKeys = EventListenerKeyboard::create();
    pUpperKeys->onKeyPressed = [&log](int nKey, Event* pEvent)
    {
        log.push_back("upper " + std::to_string(nKey));
        if (nKey == KEY_BACK)
        {
            // Stops this one event only. The release of the same key is a separate event, so the
            // lower listener misses the press of key 8 but still logs "lower up 8".
            pEvent->stopPropagation();
        }
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(pUpperKeys, pUpper);

    dispatcher()->dispatchKeyEvent(KEY_BACK, true);
    dispatcher()->dispatchKeyEvent(KEY_BACK, false);
    dispatcher()->dispatchKeyEvent(13, true);
    EXPECT_EQ(log, (std::vector<std::string>{"upper 8", "lower up 8", "upper 13", "lower 13"}));

    // An upper node that leaves the scene stops hearing keys; once it dies its
    // listener is unregistered.
    log.clear();
    // Holds the listener past its unregistration, so that isRegistered() can still be asked below;
    // the release() at the end balances it.
    pUpperKeys->retain();
    pUpper->removeFromParent();
    dispatcher()->dispatchKeyEvent(KEY_BACK, true);
    EXPECT_EQ(log, (std::vector<std::string>{"lower 8"}));
    // Leaving the scene silences the node at once, but the listener count is read after a frame,
    // by which time the node has been destroyed.
    frames(1);
    EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
    EXPECT_FALSE(pUpperKeys->isRegistered());
    pUpperKeys->release();
}

TEST_F(InputTest, ListenersMayRemoveThemselvesAndOthersWhileDispatching)
{
    std::vector<std::string> log;
    auto* pFirst = EventListenerKeyboard::create();
    auto* pSecond = EventListenerKeyboard::create();
    pFirst->onKeyPressed = [&, pFirst, pSecond](int, Event*)
    {
        log.push_back("first");
        // Removed before its turn in the dispatch now running, so pSecond must be skipped in this
        // same event and not only from the next one on.
        dispatcher()->removeEventListener(pSecond);
        dispatcher()->removeEventListener(pFirst);
    };
    pSecond->onKeyPressed = [&log](int, Event*) { log.push_back("second"); };
    dispatcher()->addEventListenerWithFixedPriority(pFirst, 1);
    dispatcher()->addEventListenerWithFixedPriority(pSecond, 2);
    dispatcher()->dispatchKeyEvent(KEY_BACK, true);
    dispatcher()->dispatchKeyEvent(KEY_BACK, true);
    // Two key events leave one entry: the first removes both listeners, and the second finds none.
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}
