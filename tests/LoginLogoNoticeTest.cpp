/*
 * Drives the logo and notice screens through the UI manager with the clock and the platform
 * replaced. The logo tests move g_nNowMs by hand and run frames, so the wait depends on the set
 * time and not on the speed of the machine. The notice tests compare the reported corners with
 * worked positions, and use a recording platform to see in which order the web view closes and the
 * notice hides.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Layout.h"
#include "engine/desktop/DesktopAppPlatform.h"

#include "support/ScreenFixture.h"
#include "support/TableRecords.h"

#include "UI/login/LoginLogoUI.h"
#include "UI/login/LoginNoticeUI.h"
#include "tables/ConfigInfo.h"
#include "tables/ConfigMgr.h"
#include "tables/UIConfig.h"

// The logo's wait on a clock of the test's own, and the notice frame's corners.

namespace
{
// In milliseconds. SetUp puts it at 5000 rather than 0, so a logo that compared the bare clock
// with its 2000 ms wait, instead of the time passed, would end at once and fail.
int64_t g_nNowMs = 0;

class CClockedLogo : public CLoginLogoUI
{
public:
    int64_t GetSystemTime() override { return g_nNowMs; }
};

// Notes whether the notice was still shown when its web view closed.
class CWebPlatform : public engine::DesktopAppPlatform
{
public:
    // Visibility is sampled before the base call, at the moment the close is asked for. The base
    // class still runs, so the call appears in getCalls.
    void CloseWeb() override
    {
        m_bNoticeShownAtClose = CUIManager::m_pInstance->IsVisible(EUIType_LoginNoticeUI);
        DesktopAppPlatform::CloseWeb();
    }
    // Starts false, so the test also fails if CloseWeb is not called at all.
    bool m_bNoticeShownAtClose = false;
};

class LoginLogoNoticeTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        g_nNowMs = 5000;
        for (EUIType eType : {EUIType_LoginLogoUI, EUIType_LoginGameUI, EUIType_LoginNoticeUI})
            testsupport::AddTableRecord<CUIConfig>(TABLE_UI_CONFIG, eType)->SetName("Panel");
        engine::IAppPlatform::setInstance(&m_platform);
    }
    void TearDown() override
    {
        // The platform is a member of this fixture, so the global pointer to it is cleared before
        // the member is destroyed.
        engine::IAppPlatform::setInstance(nullptr);
        ScreenFixture::TearDown();
    }

    // Reuses the config row if there is one and adds it only when missing, so one id does not get
    // two rows. The value is stored as text.
    void SetLogoSeconds(int nSeconds)
    {
        CConfigInfo* pRow =
            CTableDataMgr::m_pInstance->GetData<CConfigInfo>(TABLE_CONFIG, EConfig_LogoSeconds);
        if (pRow == nullptr)
            pRow = testsupport::AddTableRecord<CConfigInfo>(TABLE_CONFIG, EConfig_LogoSeconds);
        pRow->SetInfo(std::to_string(nSeconds));
    }

    CWebPlatform m_platform;
};

TEST_F(LoginLogoNoticeTest, WithNoLogoSecondsTheStartScreenComesOnTheFirstFrame)
{
    SetLogoSeconds(0);
    ASSERT_NE(m_pUI->CreateUI(EUIType_LoginLogoUI, new CClockedLogo()), nullptr);
    Run(1);
    EXPECT_EQ(m_pUI->GetUI(EUIType_LoginLogoUI), nullptr);
    EXPECT_NE(m_pUI->GetUI(EUIType_LoginGameUI), nullptr);
}

TEST_F(LoginLogoNoticeTest, TheLogoWaitsItsSecondsOfWallClock)
{
    SetLogoSeconds(2);
    CUIBase* pLogo = m_pUI->CreateUI(EUIType_LoginLogoUI, new CClockedLogo());
    ASSERT_NE(pLogo, nullptr);
    // Shown as the screen manager shows it: the root in its layer, which keeps it alive
    // across the frames of the wait.
    m_pUI->GetLayerWidget(2)->addChild(pLogo->GetRootWidget());
    // Frames alone do not end the wait.
    g_nNowMs += 1999;
    // The clock stands at 6999, 1999 ms after creation. Thirty frames at that time must not end a
    // wait of 2000 ms; the next millisecond does.
    Run(30);
    EXPECT_NE(m_pUI->GetUI(EUIType_LoginLogoUI), nullptr);
    EXPECT_EQ(m_pUI->GetUI(EUIType_LoginGameUI), nullptr);
    g_nNowMs += 1;
    Run(1);
    EXPECT_EQ(m_pUI->GetUI(EUIType_LoginLogoUI), nullptr);
    EXPECT_NE(m_pUI->GetUI(EUIType_LoginGameUI), nullptr);
}

TEST_F(LoginLogoNoticeTest, TheNoticeCornersAreTheFrameCornersForEveryAnchor)
{
    engine::Director* pDirector = engine::Director::getInstance();
    const float fWinHeight = pDirector->getWinSize().height;
    const float fScaleX = pDirector->getOpenGLView()->getScaleX();
    const float fScaleY = pDirector->getOpenGLView()->getScaleY();
    CLoginNoticeUI notice;
    engine::Layout* pRoot = engine::Layout::create();
    engine::Layout* pFrame = engine::Layout::create();
    // The tag is set before InitUI is given the root, and is the only mark the test puts on the
    // frame.
    pFrame->setTag(14);
    pFrame->setContentSize(engine::Size(200, 100));
    pFrame->setPosition(engine::Vec2(300, 400));
    pRoot->addChild(pFrame);
    notice.addChild(pRoot);

    // Without the frame the points stay.
    engine::Vec2 untouched(7, 8);
    // The notice already has the root as its child, but InitUI has not run, so the caller's point
    // must come back unchanged.
    notice.GetNoticePos(untouched);
    EXPECT_EQ(untouched.x, 7);
    notice.InitUI(pRoot);

    struct SCase
    {
        // The anchor is the part of the frame that sits at (300, 400). With a size of 200 x 100
        // and anchor 0.5, left is 300 - 100 = 200, top 400 + 50 = 450, right 400 and bottom 350.
        float fAx, fAy;
        float fLeft, fTop, fRight, fBottom; // in the engine's coordinates
    } cases[] = {{0, 0, 300, 500, 500, 400}, {0.5f, 0.5f, 200, 450, 400, 350}, {1, 1, 100, 400, 300, 300}};
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.fAx);
        pFrame->setAnchorPoint(engine::Vec2(test.fAx, test.fAy));
        engine::Vec2 upper, lower;
        notice.GetNoticePos(upper);
        notice.GetNoticePosRD(lower);
        EXPECT_FLOAT_EQ(upper.x, test.fLeft * fScaleX);
        // The engine measures y upwards from the bottom, while the result is measured down from
        // the top, hence the subtraction from the window height before scaling.
        EXPECT_FLOAT_EQ(upper.y, (fWinHeight - test.fTop) * fScaleY);
        EXPECT_FLOAT_EQ(lower.x, test.fRight * fScaleX);
        EXPECT_FLOAT_EQ(lower.y, (fWinHeight - test.fBottom) * fScaleY);
    }
}

TEST_F(LoginLogoNoticeTest, ConfirmingTheNoticeClosesTheWebViewBeforeTheHide)
{
    m_pUI->ShowPanelDirect(EUIType_LoginNoticeUI);
    auto* pNotice = dynamic_cast<CLoginNoticeUI*>(m_pUI->GetUI(EUIType_LoginNoticeUI));
    ASSERT_NE(pNotice, nullptr);
    ASSERT_TRUE(m_pUI->IsVisible(EUIType_LoginNoticeUI));
    // Showing the panel may have made platform calls of its own; clearing them leaves only those
    // of the button.
    m_platform.clearCalls();
    // The start of a touch must do nothing; only its end confirms.
    pNotice->EnsureButton(nullptr, engine::TOUCH_EVENT_BEGAN);
    EXPECT_TRUE(m_platform.getCalls().empty());
    pNotice->EnsureButton(nullptr, engine::TOUCH_EVENT_ENDED);
    ASSERT_EQ(m_platform.getCalls().size(), 1u);
    EXPECT_EQ(m_platform.getCalls()[0].strMethod, "CloseWeb");
    // Shown at the close and hidden afterwards: together these two checks prove the order.
    EXPECT_TRUE(m_platform.m_bNoticeShownAtClose);
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_LoginNoticeUI));
}
} // namespace
