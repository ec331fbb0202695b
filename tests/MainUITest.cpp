/*
 * Checks the main bars against a known player record: the texts and percentages drawn, the stamina
 * countdown driven by messages, and the screens the buttons lead to. SetUp() prepares layout,
 * level row and player first and then creates the bars, without showing them, so each test decides
 * when OnShowPanel() or the UI manager draws them. Tests change slots in the player's dynamic data
 * or dispatch a message, then read the widgets back by tag. The message center is shared, so a
 * listener registered by a test sees the same keys as the bars.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ScreenFixture.h"
#include "support/TempDir.h"

#include "engine/EventDispatcher.h"
#include "engine/LoadingBar.h"
#include "engine/Text.h"
#include "engine/TextBMFont.h"

#include "UI/framework/UIManager.h"
#include "UI/main/MainUI.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "tables/ETable.h"
#include "tables/PlayerLevelParam.h"
#include "tables/SerialTable.h"
#include "tables/TableDataMgr.h"
#include "tables/UIConfig.h"

namespace
{
// Another screen that follows the stamina keys.
struct ThewListener
{
    // Counts calls only; the message's parameter is not read.
    void OnEnough(CMsgParam&) { ++nEnough; }
    // Keeps each value in order of arrival, so a test can check both how often the key was sent
    // and with which seconds.
    void OnRefresh(CMsgParam& param) { vecSeconds.push_back(param.GetInt()); }
    int nEnough = 0;
    std::vector<int> vecSeconds;
};
} // namespace

// The main bars built from the shipped layout, for a level-9 player whose row needs 400
// exp and caps stamina at 120.
class MainUITest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        m_res.writeFile("UI/MainUI.ExportJson", testsupport::TempDir::readFile(std::string(TEST_SOURCE_DIR) +
                                                                               "/res/UI/MainUI.ExportJson"));
        CTableDataMgr::m_pInstance->GetData<CUIConfig>(TABLE_UI_CONFIG, EUIType_MainUI)->SetName("MainUI");
        PlayerLevelParam* pLevel = new PlayerLevelParam();
        pLevel->SetId(9);
        pLevel->SetExp(400);
        pLevel->SetMaxThew(120);
        CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
        // The table may already exist, so it is created only when absent and the level row is then
        // added to it.
        if (pTables->GetTable(TABLE_PLAYER_LEVEL) == nullptr)
            pTables->CreateTable(TABLE_PLAYER_LEVEL, new CSerialTable());
        pTables->GetTable(TABLE_PLAYER_LEVEL)->PushInfo(pLevel);
        CPlayer::m_pInstance = new CPlayer();
        CPlayer::m_pInstance->SetRoleName("Ann");
        CDynamicData* pData = CPlayer::m_pInstance->GetDynamicData();
        pData->SetSlot(CDynamicData::SLOT_LEVEL, 9);
        // With the row above, 100 of 400 exp gives 25 percent and 60 of 120 stamina gives 50.
        pData->SetSlot(CDynamicData::SLOT_EXP, 100);
        pData->SetSlot(CDynamicData::SLOT_THEW, 60);
        // Larger than 4294967295, the highest unsigned 32-bit value, so the gold text is right
        // only if the amount stays 64-bit all the way.
        pData->SetGold(5000000000ull);
        pData->SetSlot(CDynamicData::SLOT_RUNE, 77);
        pData->SetSlot(CDynamicData::SLOT_VIP_LEVEL, 3);
        // Captures what is printed while the bars are created, so that a test can search it for
        // controls that failed to bind.
        testing::internal::CaptureStdout();
        m_pMain = m_pUI->CreateMainUI();
        m_strBindLog = testing::internal::GetCapturedStdout();
    }

    void TearDown() override
    {
        CPlayer::DestroyInstance();
        ScreenFixture::TearDown();
    }

    // An absent tag and a widget of another type both end as a null cast and give "<missing>", so
    // the comparison fails with a readable value. The parent with tag 2 must exist.
    std::string TopText(int nTag) const
    {
        auto* pText = dynamic_cast<engine::Text*>(
            m_pMain->GetRootWidget()->getWidgetChildByTag(2)->getWidgetChildByTag(nTag));
        return pText != nullptr ? pText->getString() : "<missing>";
    }
    float TopBar(int nTag) const
    {
        auto* pBar = dynamic_cast<engine::LoadingBar*>(
            m_pMain->GetRootWidget()->getWidgetChildByTag(2)->getWidgetChildByTag(nTag));
        // No real percentage is negative, so -1 cannot be mistaken for an empty bar.
        return pBar != nullptr ? pBar->getPercent() : -1.0f;
    }
    void Tap(int nParent, int nTag)
    {
        engine::Widget* pCtrl =
            m_pMain->GetRootWidget()->getWidgetChildByTag(nParent)->getWidgetChildByTag(nTag);
        // A fatal assertion leaves only this helper, not the calling test, which goes on with its
        // next line.
        ASSERT_NE(pCtrl, nullptr);
        const engine::Vec2 at = pCtrl->getWorldPosition();
        engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
        pDispatcher->injectTouchBegan(1, at);
        pDispatcher->injectTouchEnded(1, at);
    }

    CMainUI* m_pMain = nullptr;
    std::string m_strBindLog;
};

TEST_F(MainUITest, ShownBarsDrawThePlayerRecord)
{
    ASSERT_NE(m_pMain, nullptr);
    EXPECT_EQ(m_strBindLog.find("relating dialog control invalid"), std::string::npos) << m_strBindLog;
    m_pMain->OnShowPanel();
    EXPECT_EQ(TopText(203), "Ann");
    EXPECT_EQ(TopText(204), "9");
    EXPECT_FLOAT_EQ(TopBar(216), 25.0f);
    EXPECT_FLOAT_EQ(TopBar(217), 50.0f);
    EXPECT_EQ(TopText(209), "60/120");
    EXPECT_EQ(TopText(226), "5000000000");
    EXPECT_EQ(TopText(227), "77");
    ASSERT_NE(m_pMain->GetVipLabel(), nullptr);
    EXPECT_EQ(m_pMain->GetVipLabel()->getString(), "3");

    // Over the cap: the bars stay full and the text shows the real numbers.
    CDynamicData* pData = CPlayer::m_pInstance->GetDynamicData();
    pData->SetSlot(CDynamicData::SLOT_THEW, 130);
    // Fits a signed 32-bit int, but 2000000000 * 100 does not, so a percentage multiplied out in
    // int would overflow instead of reaching the full bar.
    pData->SetSlot(CDynamicData::SLOT_EXP, 2000000000);
    m_pMain->SetThewBar();
    m_pMain->SetExpBar();
    EXPECT_FLOAT_EQ(TopBar(217), 100.0f);
    EXPECT_EQ(TopText(209), "130/120");
    EXPECT_FLOAT_EQ(TopBar(216), 100.0f);
}

TEST_F(MainUITest, StaminaTimerTextsFromTheRefreshKey)
{
    ASSERT_NE(m_pMain, nullptr);
    CMsgCenterMgr* pMsg = CGameLogicMgr::m_pInstance->GetMsgCenterMgr();
    // Minutes are not padded and seconds take two digits: 65 is 1 * 60 + 5, hence "1:05". The 0
    // follows 600, so it must replace a longer text.
    const std::pair<int, const char*> cases[] = {
        {65, "1:05"}, {600, "10:00"}, {0, "0:00"}, {59, "0:59"}, {70, "1:10"}};
    for (const auto& c : cases)
    {
        pMsg->DispatchMsg("Main_ThewAllRefresh", c.first);
        EXPECT_EQ(TopText(210), c.second) << c.first;
    }
    // Puts "1:05" on the label first, so the "0:00" below has to come from the enough message.
    pMsg->DispatchMsg("Main_ThewAllRefresh", 65);
    pMsg->DispatchMsg("Main_ThewEnough");
    EXPECT_EQ(TopText(210), "0:00");

    // Showing the bars tells every receiver of the keys, not only the bars.
    ThewListener listener;
    pMsg->RegisterMsg("Main_ThewEnough", &listener, &ThewListener::OnEnough);
    pMsg->RegisterMsg("Main_ThewAllRefresh", &listener, &ThewListener::OnRefresh);
    m_pMain->OnShowPanel(); // 60 of 120, no countdown running
    // Below the cap a showing sends one refresh, with 0 seconds as no countdown runs, and no
    // enough message.
    EXPECT_EQ(listener.vecSeconds, std::vector<int>{0});
    EXPECT_EQ(listener.nEnough, 0);
    // At 120 of 120 the same call sends the enough message instead, so the list of seconds stays
    // at one entry.
    CPlayer::m_pInstance->GetDynamicData()->SetSlot(CDynamicData::SLOT_THEW, 120);
    m_pMain->OnShowPanel();
    EXPECT_EQ(listener.nEnough, 1);
    EXPECT_EQ(listener.vecSeconds.size(), 1u);
    // The listener lives on the stack and must be unregistered before it goes out of scope. The
    // checks since registration do not abort the test, so this line is reached even when one
    // fails.
    pMsg->RemoveRegister(&listener);
}

TEST_F(MainUITest, ButtonsOpenTheirScreens)
{
    ASSERT_NE(m_pMain, nullptr);
    m_pUI->ShowPanelDirect(EUIType_MainUI);
    Tap(3, 32);
    CUIBase* pHome = m_pUI->FindUI<CUIBase>(EUIType_MainSecondaryUI);
    ASSERT_NE(pHome, nullptr);
    EXPECT_TRUE(pHome->GetVisible());

    // Buying stamina opens its dialog only below the cap.
    CDynamicData* pData = CPlayer::m_pInstance->GetDynamicData();
    // The full case has to come first: it expects that the dialog does not exist at all, which no
    // longer holds once the tap at 119 has opened it.
    pData->SetSlot(CDynamicData::SLOT_THEW, 120);
    Tap(2, 265);
    EXPECT_EQ(m_pUI->FindUI<CUIBase>(EUIType_ThewNoEnoughUI), nullptr);
    pData->SetSlot(CDynamicData::SLOT_THEW, 119);
    Tap(2, 265);
    EXPECT_NE(m_pUI->FindUI<CUIBase>(EUIType_ThewNoEnoughUI), nullptr);

    Tap(3, 33);
    // This button is checked by the fight kind it stores in the player's data, not by a screen.
    EXPECT_EQ(pData->GetSlot(CDynamicData::SLOT_FIGHT_KIND), 1);
}
