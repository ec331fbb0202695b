/*
 * Checks the shipped VIP font by itself, then the bitmap label that the main UI puts in place of a
 * text widget. The level travels from a slot in the player's dynamic data to the label's string,
 * once when the panel is shown and again when a message announces a change. The fixture therefore
 * puts the resource path, the UI name and the player in place before a test creates the main UI.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/ScreenFixture.h"
#include "support/TempDir.h"

#include "engine/BMFontConfiguration.h"
#include "engine/Text.h"
#include "engine/TextBMFont.h"

#include "UI/framework/UIManager.h"
#include "UI/main/MainUI.h"
#include "core/MsgCenterMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "tables/UIConfig.h"

namespace
{

// The main bars on the shipped layout and the shipped VIP font.
class VipLabelTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(std::string(TEST_SOURCE_DIR) + "/res");
        CTableDataMgr::m_pInstance->GetData<CUIConfig>(TABLE_UI_CONFIG, EUIType_MainUI)->SetName("MainUI");
        CPlayer::m_pInstance = new CPlayer();
        CPlayer::m_pInstance->GetDynamicData()->SetSlot(CDynamicData::SLOT_VIP_LEVEL, 12);
    }

    void TearDown() override
    {
        CPlayer::DestroyInstance();
        ScreenFixture::TearDown();
    }
};

TEST(VipFontTest, TheShippedFontHasTheDigitsAndTheLettersOfVip)
{
    const std::string strText =
        testsupport::TempDir::readFile(std::string(TEST_SOURCE_DIR) + "/res/Font/font_vip.fnt");
    auto pFont = engine::BMFontConfiguration::parse(strText, "Font/font_vip.fnt");
    ASSERT_NE(pFont, nullptr);
    // Only the part after the last slash is compared. Without a slash, rfind gives npos and adding
    // 1 wraps to 0, so the whole name is taken.
    EXPECT_EQ(pFont->getAtlasFile().substr(pFont->getAtlasFile().rfind('/') + 1), "font_vip.png");
    for (char c : std::string("0123456789VIP"))
    {
        const engine::BMFontConfiguration::CharDef* pChar = pFont->getChar(static_cast<unsigned char>(c));
        ASSERT_NE(pChar, nullptr) << c;
        EXPECT_GT(pChar->xAdvance, 0.0f) << c;
        // Inside the 128 x 64 atlas.
        EXPECT_LE(pChar->x + pChar->width, 128.0f) << c;
        EXPECT_LE(pChar->y + pChar->height, 64.0f) << c;
    }
}

TEST_F(VipLabelTest, TheBitmapLabelTakesTheVipTextsPlaceAndShowsTheLevel)
{
    testing::internal::CaptureStdout();
    CMainUI* pMain = m_pUI->CreateMainUI();
    // The capture ends before the first ASSERT, whose early return would otherwise leave stdout
    // redirected.
    const std::string strOut = testing::internal::GetCapturedStdout();
    ASSERT_NE(pMain, nullptr);
    EXPECT_EQ(strOut.find("relating dialog control invalid"), std::string::npos) << strOut;
    engine::TextBMFont* pLabel = pMain->GetVipLabel();
    ASSERT_NE(pLabel, nullptr);
    auto* pText = dynamic_cast<engine::Text*>(
        pMain->GetRootWidget()->getWidgetChildByTag(2)->getWidgetChildByTag(5085));
    ASSERT_NE(pText, nullptr);
    EXPECT_FALSE(pText->isVisible());
    EXPECT_EQ(pLabel->getParent(), pText->getParent());
    EXPECT_EQ(pLabel->getPosition(), pText->getPosition());
    EXPECT_EQ(pLabel->getLocalZOrder(), pText->getLocalZOrder());
    EXPECT_EQ(pLabel->getFntFile(), "Font/font_vip.fnt");
    // Must be checked before OnShowPanel, which replaces this string with the level.
    EXPECT_EQ(pLabel->getString(), pText->getString()) << "made from the text's string";

    pMain->OnShowPanel();
    EXPECT_EQ(pLabel->getString(), "12");
    const float fTwoDigits = pLabel->getContentSize().width;
    EXPECT_GT(fTwoDigits, 0.0f) << "measured with the font";
    // The slot is written before the message goes out, so the refresh finds 5. One digit instead
    // of the two in "12" then makes the label narrower than fTwoDigits.
    CPlayer::m_pInstance->GetDynamicData()->SetSlot(CDynamicData::SLOT_VIP_LEVEL, 5);
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("Ref_VipInfo");
    EXPECT_EQ(pLabel->getString(), "5");
    EXPECT_LT(pLabel->getContentSize().width, fTwoDigits);
}

} // namespace
