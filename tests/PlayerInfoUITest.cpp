#include <string>

#include <gtest/gtest.h>

#include "support/ScreenFixture.h"
#include "support/TempDir.h"

#include "engine/Text.h"

#include "ETable.h"
#include "Player.h"
#include "PlayerInfoUI.h"
#include "TableDataMgr.h"
#include "UIConfig.h"
#include "UIManager.h"

class PlayerInfoUITest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        m_res.writeFile("UI/PlayerInfoUI.ExportJson",
                        testsupport::TempDir::readFile(std::string(TEST_SOURCE_DIR) + "/res/UI/PlayerInfoUI.ExportJson"));
        CUIConfig* pRow = new CUIConfig();
        pRow->SetId(EUIType_PlayerInfoUI);
        pRow->SetName("PlayerInfoUI");
        pRow->SetOrder(9);
        CTableDataMgr::m_pInstance->GetTable(TABLE_UI_CONFIG)->PushInfo(pRow);
        CPlayer::m_pInstance = new CPlayer();
        CPlayer::m_pInstance->GetDynamicData()->SetSlot(CDynamicData::SLOT_LEVEL, 7);
        CPlayer::m_pInstance->GetDynamicData()->SetSlot(CDynamicData::SLOT_EXP, 30);
    }

    void TearDown() override
    {
        CPlayer::DestroyInstance();
        ScreenFixture::TearDown();
    }

    engine::Text* Text(CUIBase* pUI, int nTag)
    {
        return dynamic_cast<engine::Text*>(pUI->GetRootWidget()->getWidgetChildByTag(nTag));
    }
};

TEST_F(PlayerInfoUITest, ShowsTheRecordAndTicksTheClockEverySecondEvenAfterALongFrame)
{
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
    const bool refreshed[] = {false, true, true, true, false, true};
    for (size_t i = 0; i < sizeof(frames) / sizeof(frames[0]); ++i)
    {
        pClock->setString("x");
        pInfo->FrameOnMove(frames[i]);
        EXPECT_EQ(pClock->getString() != "x", refreshed[i]) << "frame " << i;
    }

    pInfo->OnHidePanel();
    EXPECT_FALSE(pInfo->IsClockRunning());
    pClock->setString("x");
    pInfo->FrameOnMove(2.0f);
    EXPECT_EQ(pClock->getString(), "x");
}
