// Orders that must hold however many timers, children or rows there are: the engine finds
// and drops them in batches, so these cases check that the observable order survives.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

#include "engine/Layout.h"
#include "engine/ListView.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

using namespace engine;

using OrderAtScaleTest = EngineFixture;

// Timers fire in the order they were scheduled; a replaced key moves to the end; removed
// timers never fire, also when most of them go.
TEST_F(OrderAtScaleTest, TimersFireInScheduleOrderAfterManyChanges)
{
    struct Case
    {
        int nTimers;
        int nRemoveEvery;  // unschedule every n-th timer
        int nReplaceEvery; // then schedule every n-th remaining key again
    };
    const Case cases[] = {{10, 2, 3}, {300, 3, 7}, {2000, 1, 1}, {2000, 4, 0}, {5000, 2, 5}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.nTimers) + " timers");
        Scheduler scheduler;
        std::vector<int> vTargets(c.nTimers);
        std::vector<int> vFired;
        auto record = [&vFired](int n) { return [&vFired, n](float) { vFired.push_back(n); }; };
        for (int i = 0; i < c.nTimers; ++i)
            scheduler.schedule(record(i), &vTargets[i], 0.0f, false, "k");
        std::vector<int> vExpected;
        for (int i = 0; i < c.nTimers; ++i)
        {
            if (i % c.nRemoveEvery == 0)
                scheduler.unschedule("k", &vTargets[i]);
            else
                vExpected.push_back(i);
        }
        std::vector<int> vMoved;
        if (c.nReplaceEvery > 0)
        {
            std::vector<int> vKept;
            for (int n : vExpected)
            {
                if (n % c.nReplaceEvery == 0)
                {
                    scheduler.schedule(record(n), &vTargets[n], 0.0f, false, "k");
                    vMoved.push_back(n);
                }
                else
                    vKept.push_back(n);
            }
            vExpected = vKept;
            vExpected.insert(vExpected.end(), vMoved.begin(), vMoved.end());
        }
        scheduler.update(0.016f);
        EXPECT_EQ(vFired, vExpected);
        for (int i = 0; i < c.nTimers; ++i)
            EXPECT_EQ(scheduler.isScheduled("k", &vTargets[i]), i % c.nRemoveEvery != 0) << i;
    }
}

// Children stay in z order, then in order of arrival, while many are removed one by one,
// with reads, additions and reorders in between.
TEST_F(OrderAtScaleTest, ChildrenKeepZThenArrivalOrderWhileRemovedOneByOne)
{
    struct Case
    {
        int nChildren;
        int nZValues;
        int nRemoveEvery;
        bool bReadBetween; // read the children after each removal
    };
    const Case cases[] = {{20, 1, 2, true}, {500, 3, 2, false}, {500, 5, 3, true}, {3000, 4, 1, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.nChildren) + " children");
        Node* pParent = Node::create();
        m_pScene->addChild(pParent);
        std::vector<Node*> vNodes;
        for (int i = 0; i < c.nChildren; ++i)
        {
            Node* pChild = Node::create();
            pChild->setTag(i);
            pParent->addChild(pChild, (i * 7) % c.nZValues);
            vNodes.push_back(pChild);
        }
        for (int i = 0; i < c.nChildren; i += c.nRemoveEvery)
        {
            pParent->removeChild(vNodes[i]);
            if (c.bReadBetween)
            {
                EXPECT_EQ(pParent->getChildren().size(), pParent->getChildrenCount());
            }
        }
        // One child comes back on top of its z, one moves to the front.
        Node* pLate = Node::create();
        pLate->setTag(c.nChildren);
        pParent->addChild(pLate, 0);
        if (c.nRemoveEvery > 1)
            pParent->reorderChild(vNodes[1], -1);

        std::vector<int> vExpected;
        if (c.nRemoveEvery > 1)
            vExpected.push_back(1);
        for (int z = 0; z < c.nZValues; ++z)
        {
            for (int i = 0; i < c.nChildren; ++i)
                if (i % c.nRemoveEvery != 0 && (i * 7) % c.nZValues == z && !(c.nRemoveEvery > 1 && i == 1))
                    vExpected.push_back(i);
            if (z == 0)
                vExpected.push_back(c.nChildren);
        }
        std::vector<int> vTags;
        for (Node* pChild : pParent->getChildren())
            vTags.push_back(pChild->getTag());
        EXPECT_EQ(vTags, vExpected);
        EXPECT_EQ(pParent->getChildrenCount(), vExpected.size());
        EXPECT_EQ(pParent->getChildByTag(0), nullptr);
        pParent->removeFromParent();
    }
}

// After every insertion or removal each row already stands where a full layout puts it.
TEST_F(OrderAtScaleTest, ListRowsStandWhereAFullLayoutPutsThem)
{
    struct Case
    {
        const char* szName;
        bool bHorizontal;
        float fMargin;
        float fViewSize; // a list shorter than the view keeps its container size
        int nRows;
    };
    const Case cases[] = {
        {"vertical, long", false, 4.0f, 300.0f, 60},
        {"vertical, fits", false, 0.0f, 5000.0f, 30},
        {"horizontal", true, 2.0f, 300.0f, 60},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.szName);
        ListView* pList = ListView::create();
        pList->setListDirection(c.bHorizontal ? ScrollView::Direction::HORIZONTAL
                                              : ScrollView::Direction::VERTICAL);
        pList->setContentSize(Size(c.fViewSize, c.fViewSize));
        pList->setItemsMargin(c.fMargin);
        m_pScene->addChild(pList);
        auto makeRow = [](int n)
        {
            Layout* pRow = Layout::create();
            pRow->setContentSize(
                Size(static_cast<float>(20 + n % 5 * 10), static_cast<float>(30 + n % 3 * 10)));
            pRow->setAnchorPoint(Vec2(n % 2 * 0.5f, n % 2 * 0.5f));
            pRow->setTag(n);
            return pRow;
        };
        auto expectLaidOut = [pList](const std::string& strStep)
        {
            std::vector<Vec2> vNow;
            for (Widget* pItem : pList->getItems())
                vNow.push_back(pItem->getPosition());
            Size inner = pList->getInnerContainerSize();
            pList->refreshView();
            EXPECT_EQ(inner.width, pList->getInnerContainerSize().width) << strStep;
            EXPECT_EQ(inner.height, pList->getInnerContainerSize().height) << strStep;
            for (size_t i = 0; i < vNow.size(); ++i)
            {
                EXPECT_FLOAT_EQ(vNow[i].x, pList->getItems()[i]->getPosition().x) << strStep << " row " << i;
                EXPECT_FLOAT_EQ(vNow[i].y, pList->getItems()[i]->getPosition().y) << strStep << " row " << i;
            }
        };
        for (int n = 0; n < c.nRows; ++n)
        {
            // Appends, with an insertion at the front and in the middle now and then.
            int nAt = n % 7 == 3 ? 0 : (n % 7 == 5 ? pList->getItemCount() / 2 : pList->getItemCount());
            pList->insertCustomItem(makeRow(n), nAt);
            expectLaidOut("insert " + std::to_string(n));
        }
        for (int nStep = 0; pList->getItemCount() > 0; ++nStep)
        {
            int nCount = pList->getItemCount();
            pList->removeItem(nStep % 3 == 0 ? 0 : (nStep % 3 == 1 ? nCount - 1 : nCount / 2));
            expectLaidOut("remove " + std::to_string(nStep));
        }
        pList->removeFromParent();
    }
}
