/*
 * Drives the hero carousel and the role-name screen by calling their touch and text-field handlers
 * directly, then reads the resulting positions, scales, visibility and text. Each test builds a
 * small widget tree whose numeric tags stand in for a layout file, passes its root to InitUI, and
 * only then fires events. Tables and config are filled before the screen that uses them is made.
 * The last test also goes through the loopback server and checks which messages one touch sends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Layout.h"
#include "engine/Text.h"
#include "engine/TextField.h"

#include "support/LoginFixture.h"
#include "support/ScreenFixture.h"
#include "support/TableRecords.h"

#include "UI/login/ChoosePlayerUI.h"
#include "UI/login/CreatePlayerUI.h"
#include "tables/ConfigInfo.h"
#include "tables/ConfigMgr.h"
#include "tables/RandomPlayerNameData.h"
#include "tables/TableRandomPlayerName.h"
#include "tables/UIConfig.h"

// The hero carousel and the role-name screen.

namespace
{
// Returns the child as a plain Widget so that a container can be kept and given children of its
// own. The tag must match the one the screen or test looks up.
engine::Widget* Add(engine::Widget* pParent, engine::Widget* pChild, int nTag, float fX = 0, float fY = 0)
{
    pChild->setTag(nTag);
    pChild->setPosition(engine::Vec2(fX, fY));
    pParent->addChild(pChild);
    return pChild;
}

// The layout of screen 52, built in code.
engine::Layout* CreatePlayerRoot()
{
    engine::Layout* pRoot = engine::Layout::create();
    // The non-zero height lets the checks tell a return to rest from a reset to 0.
    pRoot->setPosition(engine::Vec2(0, 50));
    Add(pRoot, engine::Layout::create(), 4);
    Add(pRoot, engine::Button::create(), 11);
    // The text field with tag 9 sits inside panel 7, not directly under the root, so a search of
    // the root's own children would not reach it.
    engine::Widget* pPanel = Add(pRoot, engine::Layout::create(), 7);
    Add(pPanel, engine::TextField::create(), 9);
    Add(pRoot, engine::Button::create(), 10);
    for (int nTag : {60, 61, 62})
        Add(pRoot, engine::ImageView::create(), nTag);
    return pRoot;
}

class CharacterCreationTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // Config values are stored as text. QuickAttachAndDetachEndAtTheRestPosition expects them
        // back as numbers: a rise of 120 and a move time of 0.5.
        SetConfig(EConfig_CreatePlayerRise, "120");
        SetConfig(EConfig_CreatePlayerMoveTime, "0.5");
    }

    static void SetConfig(int nId, const std::string& strValue)
    {
        testsupport::AddTableRecord<CConfigInfo>(TABLE_CONFIG, nId)->SetInfo(strValue);
    }

    CCreatePlayerUI* MakeCreate()
    {
        CCreatePlayerUI* pScreen = new CCreatePlayerUI();
        m_pScreenRoot = CreatePlayerRoot();
        pScreen->addChild(m_pScreenRoot);
        m_pMain->addChild(pScreen);
        // Drops the reference from new once m_pMain holds the screen. Releasing before addChild
        // would destroy it, and the returned pointer is good only while the parent keeps it.
        pScreen->release();
        pScreen->InitUI(m_pScreenRoot);
        return pScreen;
    }

    void ReadNames(const std::string& strText)
    {
        m_res.writeFile("Data/Randomname.tab", strText);
        CTableDataMgr::m_pInstance->ReadTable(TABLE_RANDOM_NAME, new CTableRandomPlayerName(),
                                              "Data/Randomname.tab");
    }

    // Null until MakeCreate runs; kept so that tests can read the height of the moved root.
    engine::Layout* m_pScreenRoot = nullptr;
};

TEST_F(CharacterCreationTest, TheChosenHeroStandsInTheMiddlePlace)
{
    engine::Layout* pRoot = engine::Layout::create();
    for (int i = 0; i < 3; ++i)
    {
        // Buttons and heroes stand at x = 100, 300 and 500, so hero 1 starts in the middle, which
        // is why it alone has full scale.
        Add(pRoot, engine::Button::create(), 40 + i, 100.0f + 200 * i, 100);
        Add(pRoot, engine::ImageView::create(), 43 + i);
        engine::Widget* pHero = Add(pRoot, engine::ImageView::create(), 17 + i, 100.0f + 200 * i, 500);
        pHero->setScale(i == 1 ? 1.0f : 0.8f);
    }
    Add(pRoot, engine::Text::create(), 38);
    Add(pRoot, engine::Button::create(), 39);
    // The marker starts 10 to the right of button 0. The expected values keep that offset: 110,
    // 310 and 510 for buttons at 100, 300 and 500.
    Add(pRoot, engine::ImageView::create(), 62, 110, 90);
    CChoosePlayerUI* pChoose = new CChoosePlayerUI();
    pChoose->addChild(pRoot);
    pChoose->InitUI(pRoot);
    auto hero = [pRoot](int i) { return pRoot->getWidgetChildByTag(17 + i); };

    // The heroes rotate as a ring: the place of hero i is (i - chosen + 1) modulo 3. With hero 2
    // chosen, hero 0 goes to place 2, hero 1 to place 0 and hero 2 to place 1. The cases run on
    // one screen, so each starts from the places the previous one left.
    struct SCase
    {
        EPlayerType eType;
        int arrPlace[3]; // the place of heroes 0, 1 and 2
        float fMarkerX;
    } cases[] = {{EPlayerType_Hero0, {1, 2, 0}, 110},
                 {EPlayerType_Hero2, {2, 0, 1}, 510},
                 {EPlayerType_Hero1, {0, 1, 2}, 310}};
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.eType);
        pChoose->_ChoosePlayer(test.eType);
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(hero(i)->getPositionX(), pChoose->GetPlacePos(test.arrPlace[i]).x) << i;
            EXPECT_FLOAT_EQ(hero(i)->getScaleX(), test.arrPlace[i] == 1 ? 1.0f : 0.8f) << i;
            EXPECT_EQ(hero(i)->getLocalZOrder(), i == test.eType ? 3 : 2);
            EXPECT_EQ(pRoot->getWidgetChildByTag(43 + i)->isVisible(), i == test.eType);
        }
        EXPECT_EQ(pRoot->getWidgetChildByTag(62)->getPositionX(), test.fMarkerX);
    }
    // Type 3 is one past the last hero and must be ignored, so the choice stays at Hero1 from the
    // last case.
    pChoose->_ChoosePlayer(static_cast<EPlayerType>(3));
    EXPECT_EQ(pChoose->GetChosenType(), EPlayerType_Hero1);
    pChoose->release();
}

TEST_F(CharacterCreationTest, ARandomNameJoinsASurnameAndAGivenNameAndLeavesOnTouch)
{
    // One surname and one given name make the random draw certain. The given name comes from the
    // second column of row 1000, so "unused" in the third must not show up.
    ReadNames("#\t#\t#\r\nID\tsurname\tname\r\n1\tAsh\t\r\n1000\tAri\tunused\r\n");
    CCreatePlayerUI* pScreen = MakeCreate();
    engine::TextField* pField = pScreen->GetNameField();
    // On touch began, not on release.
    pScreen->ClickRandomPlayerName(nullptr, engine::TOUCH_EVENT_ENDED);
    EXPECT_EQ(pField->getString(), "");
    pScreen->ClickRandomPlayerName(nullptr, engine::TOUCH_EVENT_BEGAN);
    EXPECT_EQ(pField->getString(), "AshAri");
    // Touching the field clears a drawn name...
    pScreen->ClickInputName(pField, engine::TEXTFIELD_EVENT_ATTACH_WITH_IME);
    EXPECT_EQ(pField->getString(), "");
    EXPECT_TRUE(pField->isShowInputText());
    // Ends the first edit so that the next attach counts as a new one.
    pScreen->ClickInputName(pField, engine::TEXTFIELD_EVENT_DETACH_WITH_IME);
    // ...and keeps a typed one.
    pField->setText("Typed");
    pScreen->ClickInputName(pField, engine::TEXTFIELD_EVENT_ATTACH_WITH_IME);
    EXPECT_EQ(pField->getString(), "Typed");
}

TEST_F(CharacterCreationTest, WithoutGivenNameRowsTheSurnameStandsAlone)
{
    // With no row 1000 there is no given name to draw, and the result must still be the surname.
    ReadNames("#\t#\t#\r\nID\tsurname\tname\r\n1\tAsh\t\r\n");
    CCreatePlayerUI* pScreen = MakeCreate();
    pScreen->ClickRandomPlayerName(nullptr, engine::TOUCH_EVENT_BEGAN);
    EXPECT_EQ(pScreen->GetNameField()->getString(), "Ash");
}

TEST_F(CharacterCreationTest, QuickAttachAndDetachEndAtTheRestPosition)
{
    CCreatePlayerUI* pScreen = MakeCreate();
    EXPECT_FLOAT_EQ(pScreen->GetMoveTime(), 0.5f);
    EXPECT_EQ(pScreen->GetRaisedPos().y, pScreen->GetRestPos().y + 120);
    engine::TextField* pField = pScreen->GetNameField();
    pScreen->ClickInputName(pField, engine::TEXTFIELD_EVENT_ATTACH_WITH_IME);
    Run(1);
    // The id must be read before the detach, which starts a move of its own. The upward move has
    // to be gone by then, or it could still pull the root up after the downward one.
    const int nUp = pScreen->GetMoveId();
    pScreen->ClickInputName(pField, engine::TEXTFIELD_EVENT_DETACH_WITH_IME);
    EXPECT_EQ(pScreen->GetEffectEvents().count(nUp), 0u);
    Run(10);
    EXPECT_FLOAT_EQ(m_pScreenRoot->getPositionY(), pScreen->GetRestPos().y);

    pScreen->ClickInputName(pField, engine::TEXTFIELD_EVENT_ATTACH_WITH_IME);
    Run(10);
    EXPECT_FLOAT_EQ(m_pScreenRoot->getPositionY(), pScreen->GetRaisedPos().y);
    // No frames run after this call, so the root must be back at rest at once, not through a timed
    // move.
    pScreen->OnShowPanel();
    EXPECT_FLOAT_EQ(m_pScreenRoot->getPositionY(), pScreen->GetRestPos().y);
}

// The name request over the loopback game server.
class CreateNameSendTest : public testsupport::LoginTest
{
};

TEST_F(CreateNameSendTest, TheEnterButtonSendsTheNameOnTouchBeganOrPromptsNineteen)
{
    AddPrompt(19);
    CCreatePlayerUI* pScreen = new CCreatePlayerUI();
    engine::Layout* pRoot = CreatePlayerRoot();
    pScreen->addChild(pRoot);
    UI().m_mapScreens[EUIType_CreatePlayerUI] = pScreen;
    pScreen->InitUI(pRoot);
    pScreen->ShowPlayerType(EPlayerType_Hero2);
    engine::TextField* pField = pScreen->GetNameField();

    // A name of 1024 characters and an empty one are both refused with the same prompt. The second
    // check expects a single entry, so it relies on TakePrompts clearing what it returns.
    pField->setText(std::string(1024, 'n'));
    pScreen->ClickEnterGame(nullptr, engine::TOUCH_EVENT_BEGAN);
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{"prompt 19"});
    pField->setText("");
    pScreen->ClickEnterGame(nullptr, engine::TOUCH_EVENT_BEGAN);
    EXPECT_EQ(TakePrompts(), std::vector<std::string>{"prompt 19"});

    pField->setText("Hero");
    pScreen->ClickEnterGame(nullptr, engine::TOUCH_EVENT_ENDED);
    pScreen->ClickEnterGame(nullptr, engine::TOUCH_EVENT_BEGAN);
    EXPECT_TRUE(TakePrompts().empty());
    // The one accepted touch yields two messages, 38 and then 40. The size is asserted first
    // because the lines below index the vector.
    const std::vector<CLoopbackGameServer::SFrame> frames = Frames(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].nMsgId, 38u);
    EXPECT_EQ(frames[1].nMsgId, 40u);
}
} // namespace
