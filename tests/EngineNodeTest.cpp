/*
 * Exercises the scene graph: child order, reference counts, life-cycle calls, actions and timers
 * across removal, coordinate conversion and cascading colour. Each test builds a small tree, in
 * some cases under the fixture's running scene m_pScene, and steps the engine with frames(n) where
 * time or the release pool matters. LoggingNode writes to a log owned by the test, so the order of
 * calls between parent and child is compared as a list of strings. Nodes come from create()
 * autoreleased, so one that must outlast a frame needs a parent or a retain().
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

#include "engine/DelayTime.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/Scheduler.h"

using namespace engine;

namespace
{

// Records its life-cycle calls into a shared log.
class LoggingNode : public Node
{
public:
    // The log is borrowed and even the destructor writes to it, so it must outlive the node. The
    // creator's reference goes to the pool; the caller owns nothing unless it retains.
    static LoggingNode* create(const std::string& strId, std::vector<std::string>* pLog)
    {
        LoggingNode* pRet = new LoggingNode();
        pRet->m_strId = strId;
        pRet->m_pLog = pLog;
        pRet->autorelease();
        return pRet;
    }
    void onEnter() override
    {
        // The base call comes first and enters the children, so a child logs before its parent:
        // "c.enter", then "p.enter".
        Node::onEnter();
        m_pLog->push_back(m_strId + ".enter");
    }
    void onExit() override
    {
        // Same order on the way out: the children have left by the time this node logs.
        Node::onExit();
        m_pLog->push_back(m_strId + ".exit");
    }
    void cleanup() override
    {
        Node::cleanup();
        m_pLog->push_back(m_strId + ".cleanup");
    }
    // This body runs before the base destructor lets go of the children, so "p.deleted" precedes
    // "c.deleted".
    ~LoggingNode() override { m_pLog->push_back(m_strId + ".deleted"); }

private:
    std::string m_strId;
    std::vector<std::string>* m_pLog = nullptr;
};

// Keeps the order of getChildren(), so a single comparison checks both which children are there
// and how they are sorted.
std::vector<int> tagsOf(const Node* pNode)
{
    std::vector<int> vecTags;
    for (Node* pChild : pNode->getChildren())
    {
        vecTags.push_back(pChild->getTag());
    }
    return vecTags;
}

void expectNear(const Vec2& actual, const Vec2& expected)
{
    // Rotation and skew go through float trigonometry, so exact equality would be too strict.
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

} // namespace

using NodeTest = EngineFixture;

TEST_F(NodeTest, ChildrenOrderedByZThenInsertionAndReorderGoesLast)
{
    Node* pParent = Node::create();
    pParent->addChild(Node::create(), 5, 1);
    pParent->addChild(Node::create(), -1, 2);
    pParent->addChild(Node::create(), 5, 3);
    pParent->addChild(Node::create(), 0, 4);
    Node* pNamed = Node::create();
    // The overload with a name sets no tag, so this child shows up as INVALID_TAG in the lists
    // below.
    pParent->addChild(pNamed, 0, std::string("named"));
    // By z: -1 holds tag 2, 0 holds 4 and the named node, 5 holds 1 and 3; equals keep the order
    // they were added in.
    EXPECT_EQ(tagsOf(pParent), (std::vector<int>{2, 4, Node::INVALID_TAG, 1, 3}));

    // Re-ordering to an occupied z puts the child after its new equals.
    pParent->getChildByTag(2)->setLocalZOrder(5);
    EXPECT_EQ(tagsOf(pParent), (std::vector<int>{4, Node::INVALID_TAG, 1, 3, 2}));

    EXPECT_EQ(pParent->getChildByName("named"), pNamed);
    EXPECT_EQ(pParent->getChildByName("absent"), nullptr);
    EXPECT_EQ(pParent->getChildByTag(99), nullptr);
    EXPECT_EQ(pParent->getChildrenCount(), 5u);

    // A node with a parent cannot be added again.
    Node* pOther = Node::create();
    pOther->addChild(pNamed);
    EXPECT_EQ(pNamed->getParent(), pParent);
    EXPECT_EQ(pOther->getChildrenCount(), 0u);

    pParent->removeChildByTag(3);
    pParent->removeChildByTag(12345); // a miss does nothing
    EXPECT_EQ(tagsOf(pParent), (std::vector<int>{4, Node::INVALID_TAG, 1, 2}));
    pParent->removeAllChildren();
    EXPECT_EQ(pParent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, ParentHoldsOneReferenceAndPoolReleasesTheCreatorsOne)
{
    std::vector<std::string> log;
    LoggingNode* pChild = LoggingNode::create("c", &log);
    Node* pParent = Node::create();
    pParent->addChild(pChild);
    // One reference from creation, still held by the pool, and one from addChild().
    EXPECT_EQ(pChild->getReferenceCount(), 2u);
    frames(1); // the pool drops the creator's reference; pParent dies with it
    EXPECT_EQ(log, (std::vector<std::string>{"c.deleted"}));

    Node* pKept = Node::create();
    // With no parent, this reference alone carries the node over the frame; the count goes from 2
    // to 1 and the release below frees it.
    pKept->retain();
    frames(1);
    EXPECT_EQ(pKept->getReferenceCount(), 1u);
    pKept->release();
}

TEST_F(NodeTest, EnterExitAndCleanupFollowTheRunningScene)
{
    std::vector<std::string> log;
    LoggingNode* pParent = LoggingNode::create("p", &log);
    // The parent is not running yet, so nothing is logged here; both nodes enter once the parent
    // joins the scene.
    pParent->addChild(LoggingNode::create("c", &log));
    m_pScene->addChild(pParent);
    EXPECT_TRUE(pParent->isRunning());
    EXPECT_TRUE(pParent->getChildren()[0]->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"c.enter", "p.enter"}));

    log.clear();
    pParent->retain();
    // Passing false skips cleanup(), so the log holds the two exits and no ".cleanup" entry.
    pParent->removeFromParentAndCleanup(false);
    EXPECT_FALSE(pParent->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"c.exit", "p.exit"}));
    log.clear();
    // No frame has run since creation, so the pool still holds a reference and deletion waits for
    // the next frame.
    pParent->release();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"p.deleted", "c.deleted"}));
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndSchedulesWithoutItTheyResume)
{
    int nTicks = 0;
    Node* pClean = Node::create();
    Node* pKeep = Node::create();
    for (Node* pNode : {pClean, pKeep})
    {
        m_pScene->addChild(pNode);
        pNode->runAction(DelayTime::create(10.0f));
        pNode->schedule([&nTicks](float) { ++nTicks; }, 0.0f, "tick");
    }
    // An interval of 0 ticks once per frame, so two nodes give 2 ticks.
    frames(1);
    EXPECT_EQ(nTicks, 2);

    // The frame above has drained the pool, so the scene now keeps these nodes alive. pKeep is
    // retained before it leaves; pClean must not be used after its removal.
    pKeep->retain();
    pClean->removeFromParent(); // with cleanup
    pKeep->removeFromParentAndCleanup(false);
    EXPECT_EQ(pKeep->getNumberOfRunningActions(), 1u);
    EXPECT_TRUE(pKeep->isScheduled("tick"));
    frames(2);
    EXPECT_EQ(nTicks, 2); // one gone, one paused off-stage

    m_pScene->addChild(pKeep);
    // The scene holds its own reference again, so the test can give up the one it took.
    pKeep->release();
    frames(1);
    // One new tick for the one new frame; the two frames spent off-stage are not made up.
    EXPECT_EQ(nTicks, 3);
    EXPECT_EQ(pKeep->getNumberOfRunningActions(), 1u);
}

TEST_F(NodeTest, ConversionsFollowAnchorScaleRotationAndSkew)
{
    struct Case
    {
        const char* pName;
        Vec2 anchor;
        float fScale;
        float fRotation;
        float fSkewX;
        // Measured from the lower-left corner of the content, not from the anchor; worldPoint is
        // the same spot in the scene, so each case is checked in both directions.
        Vec2 nodePoint;
        Vec2 worldPoint;
    };
    // A 100 x 50 node at (200, 300) in the scene.
    const Case cases[] = {
        {"corner from centre anchor", Vec2(0.5f, 0.5f), 1.0f, 0.0f, 0.0f, Vec2(0, 0), Vec2(150, 275)},
        {"anchor lands on position", Vec2(0.5f, 0.5f), 1.0f, 0.0f, 0.0f, Vec2(50, 25), Vec2(200, 300)},
        {"scale about anchor", Vec2(0.5f, 0.5f), 2.0f, 0.0f, 0.0f, Vec2(0, 0), Vec2(100, 250)},
        {"rotation is clockwise", Vec2(0.5f, 0.5f), 1.0f, 90.0f, 0.0f, Vec2(100, 25), Vec2(200, 250)},
        {"lower-left anchor", Vec2(0, 0), 1.0f, 0.0f, 0.0f, Vec2(10, 10), Vec2(210, 310)},
        {"skew x shears along x", Vec2(0, 0), 1.0f, 0.0f, 45.0f, Vec2(0, 10), Vec2(210, 310)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pName);
        Node* pNode = Node::create();
        pNode->setContentSize(Size(100, 50));
        pNode->setPosition(200, 300);
        pNode->setAnchorPoint(c.anchor);
        pNode->setScale(c.fScale);
        pNode->setRotation(c.fRotation);
        pNode->setSkewX(c.fSkewX);
        m_pScene->addChild(pNode);
        // Scale: the corner lies (-50, -25) from the anchor, doubled to (-100, -50), giving (100,
        // 250). Rotation: a point 50 right of the anchor turns to 50 below it, giving (200, 250).
        // Skew: a height of 10 at 45 degrees moves x by 10.
        expectNear(pNode->convertToWorldSpace(c.nodePoint), c.worldPoint);
        expectNear(pNode->convertToNodeSpace(c.worldPoint), c.nodePoint);
    }

    // Nested: the parent's transform applies on top of the child's.
    Node* pParent = Node::create();
    pParent->setPosition(10, 20);
    pParent->setScale(2.0f);
    Node* pChild = Node::create();
    pChild->setPosition(5, 5);
    pParent->addChild(pChild);
    m_pScene->addChild(pParent);
    // From the inside out: (1, 1) plus (5, 5) is (6, 6), doubled is (12, 12), plus (10, 20) is
    // (22, 32).
    expectNear(pChild->convertToWorldSpace(Vec2(1, 1)), Vec2(22, 32));
    expectNear(pChild->convertToNodeSpace(Vec2(22, 32)), Vec2(1, 1));
    expectNear(pChild->convertToNodeSpaceAR(Vec2(22, 32)), Vec2(1, 1)); // anchor (0, 0)
}

TEST_F(NodeTest, BoundingBoxAndLayerPlacement)
{
    Node* pNode = Node::create();
    pNode->setContentSize(Size(100, 50));
    pNode->setAnchorPoint(Vec2(0.5f, 0.5f));
    pNode->setPosition(200, 300);
    pNode->setRotation(90.0f);
    // The box is in the parent's space and encloses the turned node: 100 x 50 becomes 50 x 100
    // around (200, 300), from (175, 250) to (225, 350).
    Rect box = pNode->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 175.0f, 1e-3f);
    EXPECT_NEAR(box.origin.y, 250.0f, 1e-3f);
    EXPECT_NEAR(box.size.width, 50.0f, 1e-3f);
    EXPECT_NEAR(box.size.height, 100.0f, 1e-3f);
    EXPECT_TRUE(box.containsPoint(Vec2(175, 350))); // edges count
    EXPECT_FALSE(box.containsPoint(Vec2(174.9f, 300)));

    // A layer fills the design size, is placed by its corner and scales about its centre.
    Layer* pLayer = Layer::create();
    EXPECT_EQ(pLayer->getContentSize(), Size(640, 960));
    expectNear(pLayer->convertToWorldSpace(Vec2(0, 0)), Vec2(0, 0));
    pLayer->setScale(0.5f);
    // The centre (320, 480) stays put and the corner's distance to it halves, so the corner lands
    // on (160, 240).
    expectNear(pLayer->convertToWorldSpace(Vec2(0, 0)), Vec2(160, 240));
}

TEST_F(NodeTest, DisplayedOpacityAndColourCascadeOnlyWhenEnabled)
{
    Node* pParent = Node::create();
    Node* pChild = Node::create();
    pParent->addChild(pChild);
    pParent->setOpacity(128);
    pParent->setColor(Color3B(255, 0, 128));
    pChild->setOpacity(128);
    EXPECT_EQ(pChild->getDisplayedOpacity(), 128);
    EXPECT_EQ(pChild->getDisplayedColor(), Color3B::WHITE);
    // The switch sits on the child that receives the parent's values, and the displayed values
    // follow without a frame being run.
    pChild->setCascadeOpacityEnabled(true);
    pChild->setCascadeColorEnabled(true);
    // 128 * 128 / 255 is about 64.25, stored as 64. The child's white leaves the parent's colour
    // unchanged.
    EXPECT_EQ(pChild->getDisplayedOpacity(), 64);
    EXPECT_EQ(pChild->getDisplayedColor(), Color3B(255, 0, 128));
    EXPECT_EQ(pChild->getOpacity(), 128);
}
