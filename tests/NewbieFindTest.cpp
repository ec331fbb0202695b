/*
 * Checks the two kinds of small objects the tutorial is configured with: finders, which turn a
 * parameter such as "3|7" into a widget below a root, and conditions, which turn a parameter into
 * yes or no from the game's state. The first fixture builds a widget tree whose tags and user data
 * encode row and cell, so each case can name the widget it expects. The second creates a player
 * and panels in known states. Both kinds are called through their base classes and driven from
 * case tables.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "support/ScreenFixture.h"
#include "support/TableRecords.h"
#include "support/WidgetFixture.h"

#include "engine/Layout.h"
#include "engine/ListView.h"

#include "UI/framework/UIBase.h"
#include "game/Player.h"
#include "tables/FubenBase.h"
#include "tutorial/ContionCheckPoint.h"
#include "tutorial/ContionLevel.h"
#include "tutorial/ContionMsgBack.h"
#include "tutorial/ContionPanelClose.h"
#include "tutorial/ContionPanelData.h"
#include "tutorial/ContionPanelOpen.h"
#include "tutorial/ContionUserComplete.h"
#include "tutorial/FindCtrlLVCtrlFindID.h"
#include "tutorial/FindCtrlLVCtrlFindIDChild.h"
#include "tutorial/FindCtrlLVFind.h"
#include "tutorial/FindCtrlLVFindChild.h"
#include "tutorial/FindCtrlLVRowCtrlFind.h"
#include "tutorial/FindCtrlLVRowCtrlIndex.h"
#include "tutorial/FindCtrlLVRowCtrlTag.h"
#include "tutorial/FindCtrlLVRowIndex.h"
#include "tutorial/FindCtrlTraversal.h"
#include "tutorial/NewbieLogic.h"

namespace
{

// Root 1 > layout 2 > list 3 of eight rows (tag 50, user data 500 + r). Each row holds the
// left cell 84 (user data 100 + 2r) and the right cell 85 (101 + 2r), each with a button 90
// (user data 1000 + r and 2000 + r), then a plain node with user data 999. The right cells
// of rows 5 and 7 carry user data 0.
class NewbieFindTest : public WidgetFixture
{
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        m_pRoot = engine::Layout::create();
        // The root has no parent to hold it, so the fixture takes its own reference and gives it
        // back in TearDown. The other widgets are held by the tree.
        m_pRoot->retain();
        m_pRoot->setTag(1);
        engine::Layout* pMiddle = engine::Layout::create();
        pMiddle->setTag(2);
        m_pRoot->addChild(pMiddle);
        m_pList = engine::ListView::create();
        m_pList->setTag(3);
        pMiddle->addChild(m_pList);
        for (int r = 0; r < 8; ++r)
        {
            engine::Layout* pRow = engine::Layout::create();
            // Every row has the same tag, so a row can be told apart only by its index or its user
            // data.
            pRow->setTag(50);
            pRow->setIntUserData(500 + r);
            for (int nCell = 0; nCell < 2; ++nCell)
            {
                engine::Layout* pCell = engine::Layout::create();
                pCell->setTag(84 + nCell);
                // Row 2 gets 104 and 105. Row 5 would have 111 on the right but gets 0, as does
                // row 7, which makes 0 a value found twice.
                pCell->setIntUserData(nCell == 1 && (r == 5 || r == 7) ? 0 : 100 + 2 * r + nCell);
                engine::Layout* pButton = engine::Layout::create();
                pButton->setTag(90);
                // The thousands give the cell and the rest the row: 1003 is the left button of row
                // 3, 2006 the right button of row 6.
                pButton->setIntUserData((nCell + 1) * 1000 + r);
                pCell->addChild(pButton);
                pRow->addChild(pCell);
            }
            // This child is a node but not a widget, and it comes third, at index 2. Finders that
            // walk a row's children have to pass over it.
            engine::Node* pPlain = engine::Node::create();
            pPlain->setIntUserData(999);
            pRow->addChild(pPlain);
            m_pList->pushBackCustomItem(pRow);
        }
    }
    void TearDown() override
    {
        m_pRoot->release();
        WidgetFixture::TearDown();
    }

    engine::Widget* Row(int r) const { return m_pList->getItem(r); }
    // The cast holds for cells 0 and 1 only, because index 2 is the plain node.
    engine::Widget* Cell(int r, int nCell) const
    {
        return static_cast<engine::Widget*>(Row(r)->getChildren()[static_cast<size_t>(nCell)]);
    }
    engine::Widget* Button(int r, int nCell) const
    {
        return static_cast<engine::Widget*>(Cell(r, nCell)->getChildren()[0]);
    }

    // The root is the one pointer with a reference of its own; the list pointer is borrowed and is
    // valid as long as the root is.
    engine::Layout* m_pRoot = nullptr;
    engine::ListView* m_pList = nullptr;
};

TEST_F(NewbieFindTest, EachFinderLocatesItsControl)
{
    // One finder object per type serves all cases of that type, so parts left over from a longer
    // parameter would disturb a shorter one after it, as with "3|502" after "3|2006|85|90".
    std::map<int, std::unique_ptr<CFindCtrlBase>> mapFinders;
    mapFinders[FIND_TRAVERSAL].reset(new CFindCtrlTraversal());
    mapFinders[FIND_LV_ROW_INDEX].reset(new CFindCtrlLVRowIndex());
    mapFinders[FIND_LV_ROW_CTRL_TAG].reset(new CFindCtrlLVRowCtrlTag());
    mapFinders[FIND_LV_ROW_CTRL_INDEX].reset(new CFindCtrlLVRowCtrlIndex());
    mapFinders[FIND_LV_ROW_CTRL_FIND].reset(new CFindCtrlLVRowCtrlFind());
    mapFinders[FIND_LV_FIND].reset(new CFindCtrlLVFind());
    mapFinders[FIND_LV_FIND_CHILD].reset(new CFindCtrlLVFindChild());
    mapFinders[FIND_LV_CTRL_FIND_ID].reset(new CFindCtrlLVCtrlFindID());
    mapFinders[FIND_LV_CTRL_FIND_ID_CHILD].reset(new CFindCtrlLVCtrlFindIDChild());

    struct Case
    {
        int nType;
        const char* szParam;
        engine::Widget* pExpected;
    };
    // For the list finders the first number is the list's tag, 3. "3|4|85|90" then takes row 4 by
    // index and goes down through tags 85 and 90, so the order of the tags matters. "3|2006|85|90"
    // follows that same tag path in the rows and picks the one whose button holds 2006, which is
    // row 6; with no path, as in "3|502", the row's own user data is compared.
    const Case cases[] = {
        {FIND_TRAVERSAL, "", m_pRoot},
        {FIND_TRAVERSAL, "2|3", m_pList},
        {FIND_TRAVERSAL, "3", nullptr}, // direct children only
        {FIND_TRAVERSAL, "2|99|3", nullptr},
        {FIND_LV_ROW_INDEX, "3|7", Row(7)},
        {FIND_LV_ROW_INDEX, "3|8", nullptr},
        {FIND_LV_ROW_INDEX, "3|-1", nullptr},
        {FIND_LV_ROW_CTRL_TAG, "3|2|90", Button(2, 0)},
        {FIND_LV_ROW_CTRL_TAG, "3|2|77", nullptr},
        {FIND_LV_ROW_CTRL_INDEX, "3|1|1", Cell(1, 1)},
        {FIND_LV_ROW_CTRL_INDEX, "3|1|2", nullptr}, // a plain node
        {FIND_LV_ROW_CTRL_INDEX, "3|1|3", nullptr},
        {FIND_LV_ROW_CTRL_FIND, "3|4|85|90", Button(4, 1)},
        {FIND_LV_ROW_CTRL_FIND, "3|4|90|85", nullptr},
        {FIND_LV_FIND, "3|1003|84|90", Button(3, 0)},
        {FIND_LV_FIND, "3|2006|85|90", Button(6, 1)},
        {FIND_LV_FIND, "3|502", Row(2)},
        {FIND_LV_FIND, "3|7777|84|90", nullptr},
        {FIND_LV_FIND_CHILD, "3|105", Cell(2, 1)},
        {FIND_LV_FIND_CHILD, "3|0", Cell(5, 1)}, // rows 5 and 7 hold it: the earlier wins
        {FIND_LV_FIND_CHILD, "3|999", nullptr},  // plain nodes are skipped
        {FIND_LV_CTRL_FIND_ID, "3|104|50|90", Button(2, 0)},
        {FIND_LV_CTRL_FIND_ID, "3|105|50|90", Button(2, 1)},
        {FIND_LV_CTRL_FIND_ID, "3|105|50|77", nullptr},
        {FIND_LV_CTRL_FIND_ID, "3|999|50|90", nullptr},
        {FIND_LV_CTRL_FIND_ID_CHILD, "3|12345|90", Button(5, 0)},
        {FIND_LV_CTRL_FIND_ID_CHILD, "3|0|77", nullptr},
    };
    // The type and parameter are printed on failure, since all cases share this one line.
    for (const Case& c : cases)
        EXPECT_EQ(c.pExpected, mapFinders[c.nType]->FindControl(m_pRoot, c.szParam))
            << c.nType << " " << c.szParam;

    for (auto& entry : mapFinders)
    {
        // A null root has to give null whatever the parameter says.
        EXPECT_EQ(nullptr, entry.second->FindControl(nullptr, "2|3")) << entry.first;
        if (entry.first != FIND_TRAVERSAL)
        {
            // No widget has tag 4, so here the list itself is not found. The traversal finder is
            // left out because its parameter names no list.
            EXPECT_EQ(nullptr, entry.second->FindControl(m_pRoot, "4|0|84|90")) << entry.first;
        }
    }
}

// The cell index found in one row is kept for the rows after it.
TEST_F(NewbieFindTest, TwoCellFinderKeepsTheCellOfAnEarlierRow)
{
    // Row 2's right cell carries the value but its button lacks tag 91; row 3's has it.
    Button(3, 1)->setTag(91);
    // Value 105 sits on row 2's right cell, which settles on cell index 1, but that row's button
    // still has tag 90. In row 3 the right cell holds 107, not 105, and its button is returned all
    // the same because only the kept index and tag 91 count there.
    CFindCtrlLVCtrlFindID finderId;
    CFindCtrlBase& finder = finderId;
    EXPECT_EQ(Button(3, 1), finder.FindControl(m_pRoot, "3|105|50|91"));
}

TEST_F(NewbieFindTest, ParametersOutsideTheListReadEmpty)
{
    CFindCtrlTraversal traversal;
    CFindCtrlBase& finder = traversal;
    // Called for its side effect of splitting the parameter; the widget it returns does not
    // matter. "2||x" gives three parts, the middle one empty.
    finder.FindControl(m_pRoot, "2||x");
    EXPECT_EQ(3, finder.GetParamCount());
    EXPECT_EQ("", finder.GetParamString(3));
    // An empty part and an index outside the list both read as 0, so a caller cannot tell them
    // apart from a real 0 by the number alone.
    EXPECT_EQ(0, finder.GetParamInt(1));
    EXPECT_EQ(0, finder.GetParamInt(-1));
    EXPECT_EQ(2, finder.GetParamInt(0));
}

class NewbieContionTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        CPlayer::m_pInstance = new CPlayer();
    }
    void TearDown() override
    {
        CPlayer::DestroyInstance();
        ScreenFixture::TearDown();
    }
    // Registers a bare panel under the given type and then sets its visibility. This lets a test
    // tell a hidden panel from one that was never created.
    CUIBase* MakePanel(EUIType eType, bool bVisible)
    {
        CUIBase* pPanel = new CUIBase();
        EXPECT_EQ(pPanel, m_pUI->CreateUI(eType, pPanel));
        m_pUI->AddChildPannel(pPanel);
        pPanel->SetPanelVisible(bVisible);
        return pPanel;
    }
};

TEST_F(NewbieContionTest, EachConditionReadsItsFact)
{
    // The facts are set once and every condition reads from them: level 5, two stars on 1001 and
    // nothing for 1002, one visible panel with user data 42, one hidden panel, and a last message
    // id.
    CPlayer::m_pInstance->GetDynamicData()->SetCurLevel(5);
    testsupport::AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, 1001);
    CPlayer::m_pInstance->GetFubenMgr()->SetFubenBaseStar(1001, 2);
    MakePanel(EUIType_ActivityFubenListUI, true)->setIntUserData(42);
    MakePanel(EUIType_ActivityUI, false);
    CNewbieLogic* pNewbie = CGameLogicMgr::m_pInstance->GetNewbieLogic();
    pNewbie->SetLastMsgId(30147);

    const std::string strShop = std::to_string(EUIType_ActivityFubenListUI);
    const std::string strActivity = std::to_string(EUIType_ActivityUI);
    // No panel of this type is created, which gives the third state beside visible and hidden.
    const std::string strNever = std::to_string(EUIType_NewbieUI);
    CContionLevel level;
    CContionCheckPoint checkPoint;
    CContionPanelOpen open;
    CContionPanelClose close;
    CContionMsgBack msgBack;
    CContionUserComplete userComplete;
    CContionPanelData panelData;
    struct Case
    {
        CContion* pContion;
        std::string strParam;
        bool bExpected;
    };
    // Level "-1" is refused although 5 is higher, so a negative parameter does not mean any level.
    // A panel that was never created counts as closed, and the panel data condition holds for it
    // whatever value is asked. Without a second part that condition fails even for the visible
    // panel. 30147 + 65536 is 95683, whose low 16 bits are 30147 again.
    const Case cases[] = {
        {&level, "5", true},
        {&level, "6", false},
        {&level, "-1", false},
        {&checkPoint, "1001", true},
        {&checkPoint, "1002", false},
        {&open, strShop, true},
        {&open, strActivity, false},
        {&open, strNever, false},
        {&close, strShop, false},
        {&close, strActivity, true},
        {&close, strNever, true},
        {&msgBack, "30147", true},
        {&msgBack, std::to_string(30147 + 65536), true}, // taken as 16 bits
        {&msgBack, "30003", false},
        {&userComplete, "", false},
        {&panelData, strShop + "|42", true},
        {&panelData, strShop + "|43", false},
        {&panelData, strShop, false},
        {&panelData, strNever + "|42", true},
    };
    for (const Case& c : cases)
    {
        // The table is const while CheckContion takes a string it may modify, so each case passes
        // its own copy.
        std::string strParam = c.strParam;
        EXPECT_EQ(c.bExpected, c.pContion->CheckContion(strParam)) << c.strParam;
    }
    // The same condition object answered false in the table, so it has to read the flag anew on
    // each call.
    pNewbie->SetUserComplete(true);
    std::string strEmpty;
    EXPECT_TRUE(userComplete.CheckContion(strEmpty));
}

} // namespace
