/*
 * Opens the player info panel on its real layout and checks the texts, the running clock and the
 * correct rate of each question class. The fixture copies the layout into the test's resources,
 * registers the panel and creates a player with a level, some experience and the base credit for
 * the rates. The statistics must be set before the panel is shown, since the tests read the rates
 * right after it opens. Controls are found by their layout tags.
 */
#include <string>

#include <gtest/gtest.h>

#include "support/ScreenFixture.h"
#include "support/TempDir.h"

#include "engine/LoadingBar.h"
#include "engine/Text.h"

#include "UI/framework/UIManager.h"
#include "UI/main/PlayerInfoUI.h"
#include "game/Player.h"
#include "quiz/IndividualStatistics.h"
#include "tables/ConfigInfo.h"
#include "tables/ETable.h"
#include "tables/TableDataMgr.h"
#include "tables/UIConfig.h"

class PlayerInfoUITest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        m_res.writeFile(
            "UI/PlayerInfoUI.ExportJson",
            testsupport::TempDir::readFile(std::string(TEST_SOURCE_DIR) + "/res/UI/PlayerInfoUI.ExportJson"));
        CUIConfig* pRow = new CUIConfig();
        pRow->SetId(EUIType_PlayerInfoUI);
        pRow->SetName("PlayerInfoUI");
        pRow->SetOrder(9);
        CTableDataMgr::m_pInstance->GetTable(TABLE_UI_CONFIG)->PushInfo(pRow);
        CPlayer::m_pInstance = new CPlayer();
        CPlayer::m_pInstance->GetDynamicData()->SetSlot(CDynamicData::SLOT_LEVEL, 7);
        CPlayer::m_pInstance->GetDynamicData()->SetSlot(CDynamicData::SLOT_EXP, 30);
        // Every player is credited with 50 right answers of 100 more.
        CConfigInfo* pBase = new CConfigInfo();
        pBase->SetId(309);
        pBase->SetInfo("50");
        CTableDataMgr::m_pInstance->GetTable(TABLE_CONFIG)->PushInfo(pBase);
    }

    void TearDown() override
    {
        CPlayer::DestroyInstance();
        ScreenFixture::TearDown();
    }

    // Gives null when the tag is missing or belongs to another kind of control. Most callers use
    // the result unchecked, so they should ask for tags the layout has as texts.
    engine::Text* Text(CUIBase* pUI, int nTag)
    {
        return dynamic_cast<engine::Text*>(pUI->GetRootWidget()->getWidgetChildByTag(nTag));
    }
};

TEST_F(PlayerInfoUITest, ShowsTheRecordAndTicksTheClockEverySecondEvenAfterALongFrame)
{
    // A missing control is reported only on standard output, so the output of opening the panel is
    // captured and searched.
    testing::internal::CaptureStdout();
    m_pUI->ShowPanelDirect(EUIType_PlayerInfoUI);
    const std::string strLog = testing::internal::GetCapturedStdout();
    auto* pInfo = m_pUI->FindUI<CPlayerInfoUI>(EUIType_PlayerInfoUI);
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(strLog.find("relating dialog control invalid"), std::string::npos) << strLog;
    EXPECT_EQ(Text(pInfo, 7)->getString(), "7");
    EXPECT_EQ(Text(pInfo, 10)->getString(), "7");
    EXPECT_EQ(Text(pInfo, 8)->getString(), "30/30") << "no level row: the exp on both sides";
    EXPECT_TRUE(pInfo->IsClockRunning());

    engine::Text* pClock = Text(pInfo, 77);
    EXPECT_NE(pClock->getString(), "0:00:00");
    // The remainder after each whole second carries over (0.1 s after the second frame).
    const float frames[] = {0.6f, 0.5f, 45.0f, 1.0f, 0.8f, 0.2f};
    // The sums are 0.6, 1.1, 45.1, 1.1, 0.9 and 1.1, with 0.1 left after each refresh. The long
    // frame refreshes once and its other whole seconds are dropped; were they kept, the 0.8 s
    // frame would refresh as well.
    const bool refreshed[] = {false, true, true, true, false, true};
    for (size_t i = 0; i < sizeof(frames) / sizeof(frames[0]); ++i)
    {
        // The marker is put back before each frame, so a refresh shows whatever the time of day
        // is.
        pClock->setString("x");
        pInfo->FrameOnMove(frames[i]);
        EXPECT_EQ(pClock->getString() != "x", refreshed[i]) << "frame " << i;
    }

    pInfo->OnHidePanel();
    EXPECT_FALSE(pInfo->IsClockRunning());
    pClock->setString("x");
    // Two seconds would be enough for a refresh if the clock were still running.
    pInfo->FrameOnMove(2.0f);
    EXPECT_EQ(pClock->getString(), "x");
}

// Class order of the layout's bar and text tags, classes 1 to 8.
const int CLASS_BAR[] = {22, 23, 31, 27, 25, 29, 68, 63};
const int CLASS_TEXT[] = {33, 36, 44, 40, 38, 42, 65, 60};

TEST_F(PlayerInfoUITest, EachQuestionClassShowsThePlayersCorrectRate)
{
    CIndividualStatistics* pStatistics = CPlayer::m_pInstance->GetIndividualStatistics();
    // {right, total}: 30 of 40 -> ceil(80 * 100 / 140) = 58; none -> 50; capped at 100;
    // ceil(55 * 100 / 110) = 50 exactly; a total of -100 leaves no divisor.
    const int counts[8][2] = {{30, 40}, {0, 0}, {500, 100}, {5, 10}, {0, -100}, {1, 0}, {0, 900}, {90, 0}};
    // The last three are 51 * 100 / 100 = 51, 50 * 100 / 1000 = 5 and 140 * 100 / 100 = 140, which
    // is capped at 100.
    const int expected[8] = {58, 50, 100, 50, 0, 51, 5, 100};
    for (int i = 0; i < 8; ++i)
        pStatistics->InitStatisticalParam(i + 1, counts[i][0], counts[i][1]);
    pStatistics->InitStatisticalParam(9, 1, 1); // not a class: ignored

    m_pUI->ShowPanelDirect(EUIType_PlayerInfoUI);
    auto* pInfo = m_pUI->FindUI<CPlayerInfoUI>(EUIType_PlayerInfoUI);
    ASSERT_NE(pInfo, nullptr);
    for (int i = 0; i < 8; ++i)
    {
        auto* pBar =
            dynamic_cast<engine::LoadingBar*>(pInfo->GetRootWidget()->getWidgetChildByTag(CLASS_BAR[i]));
        ASSERT_NE(pBar, nullptr);
        EXPECT_EQ(pBar->getPercent(), static_cast<float>(expected[i])) << "class " << i + 1;
        EXPECT_EQ(Text(pInfo, CLASS_TEXT[i])->getString(), std::to_string(expected[i]) + "%")
            << "class " << i + 1;
    }
    // A type outside 1 to 8 gives 0, unlike a class without answers, which gives 50 from the base
    // credit.
    EXPECT_EQ(pStatistics->GetStatisticalCorrectRateByType(0), 0);
    EXPECT_EQ(pStatistics->GetStatisticalCorrectRateByType(9), 0);

    pStatistics->ClearStatisticalData();
    // Clearing removes the 30 of 40 but not the credit, so class 1 falls from 58 back to 50.
    EXPECT_EQ(pStatistics->GetStatisticalCorrectRateByType(1), 50);
}

TEST_F(PlayerInfoUITest, OneMissingClassControlShowsNoRates)
{
    std::string strLayout =
        testsupport::TempDir::readFile(std::string(TEST_SOURCE_DIR) + "/res/UI/PlayerInfoUI.ExportJson");
    const std::string strClass8Text = "\"tag\": 60,";
    // If the layout no longer had this tag, the replace below would throw on the position npos.
    // The comma in the text keeps longer tags that begin with 60 from matching.
    ASSERT_NE(strLayout.find(strClass8Text), std::string::npos);
    strLayout.replace(strLayout.find(strClass8Text), strClass8Text.size(), "\"tag\": 9060,");
    // This overwrites the copy made in SetUp and must come before the panel is shown.
    m_res.writeFile("UI/PlayerInfoUI.ExportJson", strLayout);
    CPlayer::m_pInstance->GetIndividualStatistics()->InitStatisticalParam(1, 30, 40);

    testing::internal::CaptureStdout();
    m_pUI->ShowPanelDirect(EUIType_PlayerInfoUI);
    testing::internal::GetCapturedStdout();
    auto* pInfo = m_pUI->FindUI<CPlayerInfoUI>(EUIType_PlayerInfoUI);
    ASSERT_NE(pInfo, nullptr);
    // Class 1 has both its controls and would show 58%, but the one missing text of class 8 keeps
    // the rates of the other classes from being written too.
    EXPECT_EQ(Text(pInfo, 33)->getString(), "0%");
    EXPECT_EQ(Text(pInfo, 7)->getString(), "7") << "the rest of the panel is filled";
}
