/*
 * Drives the level-up popup through a real screen and checks what it writes into its tagged text
 * widgets. The fixture first loads the layout, the table rows and a player who already stands at
 * the new level, and only then opens the panel. Each test passes in the values from before the
 * level-up, directly through SetMsgParam or by way of the player's FinishActivity, and reads the
 * widgets back. The tests change the shared table rows between calls, so the steps inside a test
 * depend on their order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ScreenFixture.h"
#include "support/TempDir.h"

#include "engine/Text.h"

#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/UIManager.h"
#include "UI/main/MsgLevelUpUI.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "tables/ConfigInfo.h"
#include "tables/ETable.h"
#include "tables/FuncOpenParam.h"
#include "tables/PlayerLevelParam.h"
#include "tables/SerialTable.h"
#include "tables/TableDataMgr.h"
#include "tables/TextConfig.h"
#include "tables/UIConfig.h"

// A level-up from 8 to 9; function-open row 3 opens at 9.
class MsgLevelUpUITest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        m_res.writeFile(
            "UI/MsgLevelUpUI.ExportJson",
            testsupport::TempDir::readFile(std::string(TEST_SOURCE_DIR) + "/res/UI/MsgLevelUpUI.ExportJson"));
        CUIConfig* pRow = new CUIConfig();
        pRow->SetId(EUIType_MsgLevelUpUI);
        pRow->SetName("MsgLevelUpUI");
        pRow->SetOrder(9);
        AddRow(TABLE_UI_CONFIG, pRow);
        // Both levels need a row, as the popup shows the friend limit before and after: 8 gives 16
        // and 9 gives 18.
        for (int nLevel : {8, 9})
        {
            PlayerLevelParam* pLevel = new PlayerLevelParam();
            pLevel->SetId(nLevel);
            pLevel->SetFriendLimit(nLevel * 2);
            AddRow(TABLE_PLAYER_LEVEL, pLevel);
        }
        m_pOpen = new CFuncOpenParam();
        m_pOpen->SetId(3);
        m_pOpen->SetOpenLevel(9);
        m_pOpen->SetName("Quiz plaza");
        AddRow(TABLE_FUNC_OPEN, m_pOpen);
        m_pText = new CTextConfig();
        m_pText->SetId(129);
        m_pText->SetText("%s is open");
        AddRow(TABLE_TEXT_CONFIG, m_pText);
        // The point of the level-up burst on the effect anchor.
        for (const auto& cfg : {std::make_pair(118, "30"), std::make_pair(119, "-12")})
        {
            CConfigInfo* pConfig = new CConfigInfo();
            pConfig->SetId(cfg.first);
            pConfig->SetInfo(cfg.second);
            AddRow(TABLE_CONFIG, pConfig);
        }
        CPlayer::m_pInstance = new CPlayer();
        // The slots hold the state after the level-up; the old level and thew reach the popup as
        // arguments.
        CPlayer::m_pInstance->GetDynamicData()->SetSlot(CDynamicData::SLOT_LEVEL, 9);
        CPlayer::m_pInstance->GetDynamicData()->SetSlot(CDynamicData::SLOT_THEW, 40);
        // Capturing just around the opening keeps the log of other setup steps out of m_strLog.
        testing::internal::CaptureStdout();
        m_pUI->ShowPanelDirect(EUIType_MsgLevelUpUI);
        m_strLog = testing::internal::GetCapturedStdout();
        m_pPopup = m_pUI->FindUI<CMsgLevelUpUI>(EUIType_MsgLevelUpUI);
    }

    void TearDown() override
    {
        CPlayer::DestroyInstance();
        ScreenFixture::TearDown();
    }

    static void AddRow(ETable eTable, CTableBaseInfo* pRow)
    {
        CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
        // The first row of a table creates it and later rows join it: level 8 makes the level
        // table, level 9 reuses it.
        if (pTables->GetTable(eTable) == nullptr)
            pTables->CreateTable(eTable, new CSerialTable());
        pTables->GetTable(eTable)->PushInfo(pRow);
    }
    engine::Text* Text(int nTag)
    {
        // Gives null when the tag is missing or belongs to another widget type; callers
        // dereference the result unchecked.
        return dynamic_cast<engine::Text*>(m_pPopup->GetRootWidget()->getWidgetChildByTag(nTag));
    }

    // The popup's level-up bursts (combination 116).
    std::vector<CEffectCombinEvent*> Bursts()
    {
        std::vector<CEffectCombinEvent*> vecBursts;
        for (int nId : m_pPopup->GetEffectEvents())
        {
            // The cast yields null for an id without an event and for other event types, so both
            // are skipped.
            auto* pCombin =
                dynamic_cast<CEffectCombinEvent*>(CGameLogicMgr::m_pInstance->GetEventMgr()->FindEvent(nId));
            if (pCombin != nullptr && pCombin->GetCombinId() == 116)
                vecBursts.push_back(pCombin);
        }
        return vecBursts;
    }

    // Kept so that a test can edit a row already in its table; the next SetMsgParam shows the
    // change.
    CFuncOpenParam* m_pOpen = nullptr;
    CTextConfig* m_pText = nullptr;
    CMsgLevelUpUI* m_pPopup = nullptr;
    std::string m_strLog;
};

TEST_F(MsgLevelUpUITest, FillsBeforeAndAfterAndNamesTheOpenedFunction)
{
    ASSERT_NE(m_pPopup, nullptr);
    EXPECT_EQ(m_strLog.find("relating dialog control invalid"), std::string::npos) << m_strLog;
    m_pPopup->SetMsgParam(25, 8);
    // Tags 5, 48 and 56 echo the arguments, 4, 46 and 54 come from the player's slots, and 52 and
    // 50 from the two level rows.
    const std::pair<int, const char*> numbers[] = {{5, "25"}, {4, "40"}, {48, "8"},  {46, "9"},
                                                   {56, "8"}, {54, "9"}, {52, "16"}, {50, "18"}};
    for (const auto& n : numbers)
        EXPECT_EQ(Text(n.first)->getString(), n.second) << n.first;
    EXPECT_TRUE(Text(77)->isVisible());
    EXPECT_EQ(Text(77)->getString(), "Quiz plaza is open");

    const std::vector<CEffectCombinEvent*> vecBursts = Bursts();
    ASSERT_EQ(vecBursts.size(), 1u);
    // The coordinates are the config strings "30" and "-12" of rows 118 and 119, turned into
    // numbers.
    EXPECT_EQ(vecBursts[0]->GetPosition().x, 30.0f);
    EXPECT_EQ(vecBursts[0]->GetPosition().y, -12.0f);
    EXPECT_EQ(vecBursts[0]->GetNode(), m_pPopup->GetRootWidget()->getWidgetChildByTag(18));
}

TEST_F(MsgLevelUpUITest, SameLevelFillsNothingButTheFunctionTextAndFormatsAreChecked)
{
    ASSERT_NE(m_pPopup, nullptr);
    // The old level equals the current 9, so the 25 is not written and no burst starts, yet row 3
    // still matches level 9.
    m_pPopup->SetMsgParam(25, 9);
    EXPECT_EQ(Text(5)->getString(), "0");
    EXPECT_TRUE(Bursts().empty());
    EXPECT_EQ(Text(77)->getString(), "Quiz plaza is open");

    // A name far beyond the old fixed buffer is cut, never overflows.
    m_pOpen->SetName(std::string(2000, 'a'));
    // Uncut, the text would be 2008 characters: the name plus the 8 of " is open".
    m_pPopup->SetMsgParam(25, 9);
    EXPECT_EQ(Text(77)->getString().size(), CMsgLevelUpUI::FUNC_TEXT_MAX);

    // A row whose conversions do not match the name gives an empty text.
    m_pText->SetText("%d%s");
    m_pPopup->SetMsgParam(25, 9);
    EXPECT_EQ(Text(77)->getString(), "");

    // No row opens at the level: the text stays hidden.
    m_pOpen->SetOpenLevel(30);
    // The text row still holds the mismatched "%d%s" here, so visibility is what tells this case
    // apart.
    m_pPopup->SetMsgParam(25, 9);
    EXPECT_FALSE(Text(77)->isVisible());
}

TEST_F(MsgLevelUpUITest, AnActivityThatRaisesTheLevelFillsThePopupWithTheNumbersFromBefore)
{
    ASSERT_NE(m_pPopup, nullptr);
    // Hidden first, so that the visible popup below proves FinishActivity showed it.
    m_pUI->HidePanelDirect(EUIType_MsgLevelUpUI);
    // The old level comes before the old thew here, the reverse of SetMsgParam.
    CPlayer::m_pInstance->FinishActivity(8, 25, {}, {});
    EXPECT_TRUE(m_pPopup->GetVisible());
    EXPECT_EQ(Text(5)->getString(), "25");
    EXPECT_EQ(Text(48)->getString(), "8");
    EXPECT_EQ(Text(46)->getString(), "9");
}
