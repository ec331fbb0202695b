// A list view places its rows lazily: these cases read the rows right after each kind of
// change (without calling refreshView) and hold them against a list laid out in full.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

#include "engine/EventDispatcher.h"
#include "engine/Layout.h"
#include "engine/ListView.h"

using namespace engine;

namespace
{

struct ListSetup
{
    bool bHorizontal;
    float fMargin;
    float fView; // the view's extent along the list; across it is 200
    ListViewGravity eGravity;
};

ListView* makeList(const ListSetup& setup)
{
    ListView* pList = ListView::create();
    pList->setListDirection(setup.bHorizontal ? ScrollView::Direction::HORIZONTAL
                                              : ScrollView::Direction::VERTICAL);
    pList->setContentSize(setup.bHorizontal ? Size(setup.fView, 200) : Size(200, setup.fView));
    pList->setItemsMargin(setup.fMargin);
    pList->setGravity(setup.eGravity);
    return pList;
}

// Rows of varied sizes, anchors and scales, so that every term of a row's place counts.
Layout* makeRow(int n)
{
    Layout* pRow = Layout::create();
    pRow->setContentSize(Size(static_cast<float>(30 + n % 5 * 10), static_cast<float>(25 + n % 4 * 10)));
    pRow->setAnchorPoint(Vec2(n % 3 * 0.25f, n % 2 * 0.5f));
    if (n % 7 == 6)
    {
        pRow->setScale(0.5f);
    }
    pRow->setTag(n);
    return pRow;
}

// The same rows, fresh, in a list of the same setup laid out once in full.
void expectLaidOutInFull(ListView* pList, const ListSetup& setup, const std::string& strStep)
{
    ListView* pFull = makeList(setup);
    pFull->retain();
    for (Widget* pItem : pList->getItems())
    {
        Layout* pCopy = Layout::create();
        pCopy->setContentSize(pItem->getContentSize());
        pCopy->setAnchorPoint(pItem->getAnchorPoint());
        pCopy->setScaleX(pItem->getScaleX());
        pCopy->setScaleY(pItem->getScaleY());
        pFull->pushBackCustomItem(pCopy);
    }
    pFull->refreshView();
    ASSERT_EQ(pList->getItemCount(), pFull->getItemCount()) << strStep;
    EXPECT_FLOAT_EQ(pList->getInnerContainerSize().width, pFull->getInnerContainerSize().width) << strStep;
    EXPECT_FLOAT_EQ(pList->getInnerContainerSize().height, pFull->getInnerContainerSize().height) << strStep;
    for (int i = 0; i < pList->getItemCount(); ++i)
    {
        const Vec2 now = pList->getItem(i)->getPosition();
        const Vec2 full = pFull->getItem(i)->getPosition();
        EXPECT_FLOAT_EQ(now.x, full.x) << strStep << ", row " << i;
        EXPECT_FLOAT_EQ(now.y, full.y) << strStep << ", row " << i;
    }
    pFull->release();
}

} // namespace

using ListLayoutTest = EngineFixture;

// Every kind of change, read at once (or only after all of them), lands where a full
// layout puts the rows: vertical lists taller than their view, ones that start short and
// outgrow it, horizontal ones; fractional margins, anchors and scales.
TEST_F(ListLayoutTest, RowsReadRightAfterEachChangeStandWhereAFullLayoutPutsThem)
{
    struct Case
    {
        const char* szName;
        ListSetup setup;
        bool bReadEachStep;
    };
    const Case cases[] = {
        {"vertical, taller than its view", {false, 4.0f, 150.0f, ListViewGravity::CENTER_HORIZONTAL}, true},
        {"vertical, short then taller", {false, 2.5f, 500.0f, ListViewGravity::LEFT}, true},
        {"vertical, read once at the end", {false, 1.5f, 150.0f, ListViewGravity::RIGHT}, false},
        {"horizontal", {true, 3.0f, 150.0f, ListViewGravity::TOP}, true},
        {"horizontal, short then longer", {true, 0.5f, 500.0f, ListViewGravity::BOTTOM}, true},
        {"horizontal, read once at the end", {true, 2.0f, 150.0f, ListViewGravity::CENTER_VERTICAL}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.szName);
        ListView* pList = makeList(c.setup);
        m_pScene->addChild(pList);
        int nNext = 0;
        // Changes by kind, in an order that mixes them; each names itself for the trace.
        auto change = [&](int nStep) -> std::string
        {
            const int nCount = pList->getItemCount();
            switch (nCount < 4 ? 0 : nStep % 8)
            {
                case 0:
                case 4:
                    pList->pushBackCustomItem(makeRow(nNext++));
                    return "push back";
                case 1:
                    pList->insertCustomItem(makeRow(nNext++), 0);
                    return "insert at the front";
                case 2:
                    pList->insertCustomItem(makeRow(nNext++), nCount / 2);
                    return "insert in the middle";
                case 3:
                    pList->getItem(nCount / 3)
                        ->setContentSize(Size(static_cast<float>(20 + nStep % 9 * 7),
                                              static_cast<float>(15 + nStep % 6 * 9)));
                    return "a row's new size";
                case 5:
                    pList->removeItem(nStep % 3 == 0 ? 0 : nCount / 2);
                    return "remove";
                case 6:
                    pList->removeLastItem();
                    return "remove the last";
                default:
                    pList->getItem(1)->removeFromParent();
                    return "a row leaves through its parent";
            }
        };
        for (int nStep = 0; nStep < 120; ++nStep)
        {
            const std::string strStep = change(nStep);
            if (c.bReadEachStep)
            {
                expectLaidOutInFull(pList, c.setup, "step " + std::to_string(nStep) + ": " + strStep);
            }
        }
        expectLaidOutInFull(pList, c.setup, "after every step");
        pList->removeFromParent();
    }
}

// A row placed by hand right after a change keeps that place: the pending layout runs
// before the write, not over it. Later changes move it only along the list, keeping the
// hand's offset in both directions, as sliding rows need.
TEST_F(ListLayoutTest, AHandPlacedRowKeepsItsPlaceAndItsOffsetThroughLaterChanges)
{
    const ListSetup setup{false, 2.0f, 150.0f, ListViewGravity::CENTER_HORIZONTAL};
    ListView* pList = makeList(setup);
    m_pScene->addChild(pList);
    for (int n = 0; n < 8; ++n)
    {
        pList->pushBackCustomItem(makeRow(n));
    }
    pList->refreshView();
    Widget* pSlid = pList->getItem(2);
    pSlid->setPosition(Vec2(500.0f, 40.0f)); // before any read
    EXPECT_EQ(pSlid->getPosition(), Vec2(500.0f, 40.0f));

    ListView* pFull = makeList(setup);
    m_pScene->addChild(pFull);
    for (int n = 0; n < 8; ++n)
    {
        pFull->pushBackCustomItem(makeRow(n));
    }
    const Vec2 full = pFull->getItem(2)->getPosition();
    const Vec2 offset = Vec2(500.0f, 40.0f) - full;

    // Rows after it (which lift it) and before it (which leave it be) come and go.
    for (ListView* pEach : {pList, pFull})
    {
        pEach->pushBackCustomItem(makeRow(8));
        pEach->insertCustomItem(makeRow(9), 5);
        pEach->removeItem(0);
        pEach->getItem(6)->setContentSize(Size(44, 61));
    }
    ASSERT_EQ(pList->getItem(1), pSlid);
    const Vec2 moved = pFull->getItem(1)->getPosition() + offset;
    EXPECT_FLOAT_EQ(pSlid->getPositionX(), moved.x);
    EXPECT_FLOAT_EQ(pSlid->getPositionY(), moved.y);
    // A refresh places every row anew.
    pList->refreshView();
    EXPECT_EQ(pSlid->getPosition(), pFull->getItem(1)->getPosition());
}

// A tap right after a row came in at the top finds the row where it now stands: the hit
// test runs the pending layout. The list shows its top; rows are 200 x 100.
TEST_F(ListLayoutTest, ATapRightAfterAnInsertionHitsTheRowWhereItNowStands)
{
    ListView* pList = ListView::create();
    pList->setContentSize(Size(200, 300));
    m_pScene->addChild(pList);
    int nTapped = -1;
    auto makeTappableRow = [&nTapped](int n)
    {
        Layout* pRow = Layout::create();
        pRow->setContentSize(Size(200, 100));
        pRow->setTouchEnabled(true);
        pRow->addTouchEventListener(
            [&nTapped, n](Ref*, TouchEventType eType)
            {
                if (eType == TOUCH_EVENT_ENDED)
                {
                    nTapped = n;
                }
            });
        return pRow;
    };
    for (int n = 0; n < 5; ++n)
    {
        pList->pushBackCustomItem(makeTappableRow(n));
    }
    pList->jumpToTop();
    EventDispatcher* pDispatcher = Director::getInstance()->getEventDispatcher();
    for (int n = 5; n < 8; ++n)
    {
        pList->insertCustomItem(makeTappableRow(n), 0);
        pDispatcher->injectTouchBegan(1, Vec2(100, 250));
        pDispatcher->injectTouchEnded(1, Vec2(100, 250));
        EXPECT_EQ(nTapped, n);
        EXPECT_EQ(pList->getCurSelectedIndex(), 0);
        frames(1, 1.0f); // past the click guard
    }
}

// A row that leaves through its own parent (a screen that keeps its rows and takes them
// back) is no longer an item: the others close up, and later changes never reach it.
TEST_F(ListLayoutTest, ARowRemovedThroughItsParentLeavesTheItems)
{
    const ListSetup setup{false, 0.0f, 150.0f, ListViewGravity::CENTER_HORIZONTAL};
    ListView* pList = makeList(setup);
    m_pScene->addChild(pList);
    for (int n = 0; n < 6; ++n)
    {
        pList->pushBackCustomItem(makeRow(n));
    }
    Widget* pKept = pList->getItem(3);
    pKept->retain();
    pKept->removeFromParent();
    EXPECT_EQ(pList->getItemCount(), 5);
    EXPECT_EQ(pList->getIndex(pKept), -1);
    expectLaidOutInFull(pList, setup, "after the row left");
    // Back into the list it goes, once.
    pList->pushBackCustomItem(pKept);
    EXPECT_EQ(pList->getIndex(pKept), 5);
    pKept->release();
    pList->getItem(0)->removeFromParent();
    pList->pushBackCustomItem(makeRow(6));
    expectLaidOutInFull(pList, setup, "after another left and one came");
}
