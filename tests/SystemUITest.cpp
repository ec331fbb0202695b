/*
 * Drives the system menu, the settings and the exit dialog by simulated touches and checks which
 * panel is current, which widgets show and what reaches the platform. The fixture registers the
 * layouts, installs a recording platform and creates the yes/no box in advance. Tests find
 * controls by tag through Ctrl and press them with Tap, which sends real touch events through the
 * dispatcher. The effects are then read from the UI manager, the sound helper, the stored defaults
 * and the recorded calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/UserDefault.h"
#include "engine/desktop/DesktopAppPlatform.h"

#include "support/PromptFixture.h"

#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/YesNoPrompt.h"
#include "UI/main/ExitGameUI.h"
#include "UI/main/SystemSetUI.h"
#include "UI/main/SystemUI.h"
#include "core/SoundHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "tables/TextConfig.h"
#include "tables/UIConfig.h"

namespace
{

// The system menu, the settings and the exit dialog on the repository's layouts, with a
// desktop platform that records the calls the screens make.
class SystemUITest : public PromptFixture
{
protected:
    void SetUp() override
    {
        PromptFixture::SetUp();
        // The global platform pointer now refers to a member of this fixture, so TearDown has to
        // clear it before the fixture is destroyed.
        engine::IAppPlatform::setInstance(&m_platform);
        CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
        // A panel is found by its config row. The last two are not tested on their own but are
        // opened from the menu.
        const std::pair<EUIType, const char*> rows[] = {{EUIType_SystemUI, "SystemUI"},
                                                        {EUIType_SystemSetUI, "SystemSetUI"},
                                                        {EUIType_ExitGameUI, "ExitGameUI"},
                                                        {EUIType_LoginNoticeUI, "LoginNoticeUI"},
                                                        {EUIType_GiftExchangeUI, "GiftExchangeUI"}};
        for (const auto& row : rows)
        {
            CUIConfig* pRow = new CUIConfig();
            pRow->SetId(row.first);
            pRow->SetName(row.second);
            pRow->SetOrder(4);
            pTables->GetTable(TABLE_UI_CONFIG)->PushInfo(pRow);
        }
        // The back-to-login question takes its text from entry 159, which is also the type the
        // prompt reports.
        CTextConfig* pText = new CTextConfig();
        pText->SetId(159);
        pText->SetText("Back to the login?");
        pTables->GetTable(TABLE_TEXT_CONFIG)->PushInfo(pText);
        // Resident, as at start-up.
        m_pUI->CreateYesNoMsgBox();
    }

    // The platform is detached last, so it is still installed while the player and the UI are
    // taken down.
    void TearDown() override
    {
        CPlayer::DestroyInstance();
        PromptFixture::TearDown();
        engine::IAppPlatform::setInstance(nullptr);
    }

    // Searches below the root, or below the widget nParentTag names; 0 means no such parent. A
    // missing panel or parent gives null instead of a crash, and Tap turns that into a test
    // failure.
    engine::Widget* Ctrl(EUIType eType, int nTag, int nParentTag = 0)
    {
        CUIBase* pUI = m_pUI->GetUI(eType);
        engine::Widget* pParent = pUI != nullptr ? pUI->GetRootWidget() : nullptr;
        if (pParent != nullptr && nParentTag != 0)
            pParent = pParent->getWidgetChildByTag(nParentTag);
        return pParent != nullptr ? pParent->getWidgetChildByTag(nTag) : nullptr;
    }

    // A touch that begins and ends on the widget.
    void Tap(engine::Widget* pWidget)
    {
        // A failed assertion leaves only this helper, and the calling test continues.
        ASSERT_NE(pWidget, nullptr);
        const engine::Vec2 at = pWidget->getWorldPosition();
        engine::EventDispatcher* pDispatcher = engine::Director::getInstance()->getEventDispatcher();
        pDispatcher->injectTouchBegan(1, at);
        pDispatcher->injectTouchEnded(1, at);
    }

    // Reduces the record to method names in call order, so a test can compare whole sequences.
    std::vector<std::string> PlatformCalls() const
    {
        std::vector<std::string> vecNames;
        for (const auto& call : m_platform.getCalls())
            vecNames.push_back(call.strMethod);
        return vecNames;
    }

    engine::DesktopAppPlatform m_platform;
};

TEST_F(SystemUITest, TheScreensBindEveryControlOfTheirLayouts)
{
    for (EUIType eType : {EUIType_SystemUI, EUIType_SystemSetUI, EUIType_ExitGameUI})
    {
        // Collects the lines reported for unbound controls while the panel opens; an empty string
        // means that all were found.
        EXPECT_EQ(MissingCtrlLines([&]() { m_pUI->ShowPanel(eType); }), "") << eType;
        EXPECT_EQ(m_pUI->GetCurPanel(), eType);
    }
}

TEST_F(SystemUITest, TheMenuOfTheLoginStrategy)
{
    m_pUI->ShowPanel(EUIType_SystemUI);
    // This build's strategy (2): no user centre, back to login as the layout has it.
    EXPECT_FALSE(Ctrl(EUIType_SystemUI, 18, 12)->isVisible());
    EXPECT_TRUE(Ctrl(EUIType_SystemUI, 11, 12)->isVisible());

    auto* pMenu = m_pUI->FindUI<CSystemUI>(EUIType_SystemUI);
    struct Case
    {
        int nStrategy;
        bool bUserCenter;
        bool bBackLogin;
    };
    const Case cases[] = {
        {3, false, true}, {4, false, false}, {6, true, false}, {8, true, false}, {9, false, true}};
    for (const Case& c : cases)
    {
        // Applying a strategy can hide back-to-login but does not show it again. Without this
        // reset, strategy 9 would still find it hidden by 8.
        Ctrl(EUIType_SystemUI, 11, 12)->setVisible(true);
        pMenu->ApplyLoginStrategy(c.nStrategy);
        EXPECT_EQ(Ctrl(EUIType_SystemUI, 18, 12)->isVisible(), c.bUserCenter) << c.nStrategy;
        EXPECT_EQ(Ctrl(EUIType_SystemUI, 11, 12)->isVisible(), c.bBackLogin) << c.nStrategy;
    }
    // A layout that hides back-to-login keeps it hidden.
    Ctrl(EUIType_SystemUI, 11, 12)->setVisible(false);
    pMenu->ApplyLoginStrategy(2);
    EXPECT_FALSE(Ctrl(EUIType_SystemUI, 11, 12)->isVisible());
}

TEST_F(SystemUITest, MenuButtons)
{
    m_pUI->ShowPanel(EUIType_SystemUI);
    Tap(Ctrl(EUIType_SystemUI, 11, 12));
    EXPECT_EQ(CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->GetType(), 159);
    EXPECT_EQ(CYesNoPrompt::GetContent(), "Back to the login?");
    // Closes the prompt so that the following taps meet the menu alone.
    CGameLogicMgr::m_pInstance->GetMsgYesNoHelper()->CloseMsgYesNoUI();

    Tap(Ctrl(EUIType_SystemUI, 7, 12));
    CUIBase* pNotice = m_pUI->GetUI(EUIType_LoginNoticeUI);
    ASSERT_NE(pNotice, nullptr);
    EXPECT_TRUE(pNotice->GetVisible());
    // The whole sequence is compared, so the notice must open the web view exactly once and the
    // earlier prompt must have made no platform call.
    EXPECT_EQ(PlatformCalls(), std::vector<std::string>{"OpenWeb"});
    EXPECT_EQ(m_pUI->GetCurPanel(), EUIType_SystemUI) << "the notice is an overlay";

    Tap(Ctrl(EUIType_SystemUI, 24, 12));
    CUIBase* pGiftCode = m_pUI->GetUI(EUIType_GiftExchangeUI);
    ASSERT_NE(pGiftCode, nullptr);
    EXPECT_TRUE(pGiftCode->GetVisible());
    EXPECT_EQ(m_pUI->GetCurPanel(), EUIType_SystemUI) << "the gift code is an overlay";

    Tap(Ctrl(EUIType_SystemUI, 10, 12));
    // Unlike the two overlays, the settings replace the menu as current panel and hide it.
    EXPECT_EQ(m_pUI->GetCurPanel(), EUIType_SystemSetUI);
    EXPECT_FALSE(m_pUI->GetUI(EUIType_SystemUI)->GetVisible());
}

TEST_F(SystemUITest, MusicPressedTwiceComesBackAndStoresEachTime)
{
    CSoundHelper* pSound = CGameLogicMgr::m_pInstance->GetSoundHelper();
    engine::UserDefault* pDefaults = engine::UserDefault::getInstance();
    // Set before the panel is shown, so that one mark starts on and the other off and both
    // readings are proven.
    pSound->SetPlayEffectState(false);
    m_pUI->ShowPanel(EUIType_SystemSetUI);
    engine::Widget* pMusicMark = Ctrl(EUIType_SystemSetUI, 7);
    engine::Widget* pEffectMark = Ctrl(EUIType_SystemSetUI, 13);
    EXPECT_TRUE(pMusicMark->isVisible());
    EXPECT_FALSE(pEffectMark->isVisible()) << "the marks show the stored switches";

    // With the key removed, the 0 found after the tap can only have been written by that tap.
    pDefaults->deleteValueForKey("MusicState");
    Tap(Ctrl(EUIType_SystemSetUI, 9));
    EXPECT_FALSE(pMusicMark->isVisible());
    EXPECT_FALSE(pSound->IsMusicOn());
    EXPECT_EQ(pDefaults->getStringForKey("MusicState"), "0");
    // The second press must flip the mark, the switch and the stored value together.
    Tap(Ctrl(EUIType_SystemSetUI, 9));
    EXPECT_TRUE(pMusicMark->isVisible());
    EXPECT_TRUE(pSound->IsMusicOn());
    EXPECT_EQ(pDefaults->getStringForKey("MusicState"), "1");

    Tap(Ctrl(EUIType_SystemSetUI, 11));
    EXPECT_TRUE(pEffectMark->isVisible());
    EXPECT_TRUE(pSound->IsEffectOn());
    EXPECT_EQ(pDefaults->getStringForKey("EffectState"), "1");

    // Back: the menu is current again and the settings are hidden by that show.
    Tap(Ctrl(EUIType_SystemSetUI, 16));
    EXPECT_EQ(m_pUI->GetCurPanel(), EUIType_SystemUI);
    EXPECT_FALSE(m_pUI->GetUI(EUIType_SystemSetUI)->GetVisible());
    EXPECT_TRUE(m_pUI->GetUI(EUIType_SystemUI)->GetVisible());
}

TEST_F(SystemUITest, ExitDialog)
{
    // Confirming the exit goes through the player, so one must exist; TearDown destroys it.
    CPlayer::m_pInstance = new CPlayer();
    m_pUI->ShowPanelDirect(EUIType_ExitGameUI);
    // Button 25 cancels: the dialog closes and the platform hears nothing.
    Tap(Ctrl(EUIType_ExitGameUI, 25));
    EXPECT_FALSE(m_pUI->GetUI(EUIType_ExitGameUI)->GetVisible());
    EXPECT_TRUE(PlatformCalls().empty());

    m_pUI->ShowPanelDirect(EUIType_ExitGameUI);
    // The return to login is recognised by the line it prints, so output is captured around this
    // tap only.
    testing::internal::CaptureStdout();
    Tap(Ctrl(EUIType_ExitGameUI, 24));
    const std::string strOut = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(m_pUI->GetUI(EUIType_ExitGameUI)->GetVisible());
    EXPECT_NE(strOut.find("CPlayer::BackToLogin"), std::string::npos);
    // Stops the test here if nothing was recorded, since back() on an empty vector is undefined.
    ASSERT_FALSE(PlatformCalls().empty());
    EXPECT_EQ(PlatformCalls().back(), "minWindow");
}

} // namespace
