#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ShopScreenFixture.h"

#include "engine/ListView.h"

#include "UI/framework/MsgBoxYesNo.h"
#include "UI/shop/RechargePrompt.h"
#include "UI/shop/ThewNoEnoughUI.h"
#include "UI/shop/TouchGoldUI.h"
#include "game/GameLogicMgr.h"
#include "shop/TouchGoldHelper.h"
#include "social/CommondHandle.h"

// The gold purchase screen on the repository's layouts and tables: the next price, the use
// button's three outcomes, the results of the success reply and their floating text.

namespace
{
using testsupport::Body;

class TouchGoldUITest : public ShopScreenFixture
{
protected:
    void SetUp() override
    {
        ShopScreenFixture::SetUp();
        Register<CCommondHandle>();
        Numbers().SetCurLevel(2);
        Numbers().SetSlot(CDynamicData::SLOT_RUNE, 500);
        // The success reply records results while the main bar exists.
        m_pUI->CreateGetUI(EUIType_MainUI, true);
    }

    CTouchGoldUI* Screen() { return m_pUI->FindUI<CTouchGoldUI>(EUIType_TouchGoldUI); }
    static CTouchGoldHelper* Results() { return CGameLogicMgr::m_pInstance->GetTouchGoldHelper(); }

    // The success reply: gold, rune, uses today, gold gained, rune spent, multiple.
    static Bytes Bought(int nUses, int nGained, int nRune, int nMultiple)
    {
        return Body().Ints({5000, 400, nUses, nGained, nRune, nMultiple});
    }

    int ShortageMode()
    {
        CThewNoEnoughUI* pDialog = m_pUI->FindUI<CThewNoEnoughUI>(EUIType_ThewNoEnoughUI);
        return pDialog != nullptr && pDialog->GetVisible() ? pDialog->GetDialogPromptType() : -1;
    }
};

TEST_F(TouchGoldUITest, TheUseButtonBuysRechargesOrOffersAHigherVip)
{
    // Over the home panel, as the home panel's gold button opens it.
    m_pUI->ShowPanel(EUIType_MainSecondaryUI);
    EXPECT_EQ("", MissingCtrlLines([&]() { m_pUI->ShowPanelDirect(EUIType_TouchGoldUI); }));
    // The first purchase: 10 rune for 1200 x 1 gold at level 2; VIP 0 allows 5 a day.
    EXPECT_EQ("10", TextOf(Ctrl(EUIType_TouchGoldUI, 9)));
    EXPECT_EQ("1200", TextOf(Ctrl(EUIType_TouchGoldUI, 10)));
    EXPECT_EQ("Purchases today: 0/5", TextOf(Ctrl(EUIType_TouchGoldUI, 6)));
    Tap(Ctrl(EUIType_TouchGoldUI, 12));
    EXPECT_EQ(std::vector<Bytes>{Bytes{0}}, Bodies(2, 154));

    struct SCase
    {
        int nVip;
        int nUses;
        int nMode;
    };
    // VIP 0 to 9 each allow more than the level below; VIP 10 is the top.
    const SCase cases[] = {{0, 5, EDialogPromptType_GoldUsedUpVip},
                           {10, 25, EDialogPromptType_GoldUsedUpTop}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("vip " + std::to_string(c.nVip));
        m_pUI->HidePanelDirect(EUIType_ThewNoEnoughUI);
        Numbers().SetSlot(CDynamicData::SLOT_VIP_LEVEL, c.nVip);
        Numbers().SetSlot(CDynamicData::SLOT_GOLD_BUY, c.nUses);
        Screen()->CalculateNum();
        Tap(Ctrl(EUIType_TouchGoldUI, 12));
        EXPECT_EQ(c.nMode, ShortageMode());
    }
    EXPECT_EQ(1u, Bodies(2, 154).size());

    // Rune short of the next price: the recharge prompt.
    m_pUI->HidePanelDirect(EUIType_ThewNoEnoughUI);
    Numbers().SetSlot(CDynamicData::SLOT_GOLD_BUY, 0);
    Numbers().SetSlot(CDynamicData::SLOT_RUNE, 9);
    Screen()->CalculateNum();
    Tap(Ctrl(EUIType_TouchGoldUI, 12));
    CMsgBoxYesNo* pBox = m_pUI->FindUI<CMsgBoxYesNo>(EUIType_MsgBoxYesNo);
    ASSERT_TRUE(pBox != nullptr && pBox->GetVisible());
    EXPECT_NE(nullptr, dynamic_cast<CRechargePrompt*>(pBox->GetPrompt()));
}

TEST_F(TouchGoldUITest, ResultsListAtMostAHundredRowsWhileTheScreenStaysOpen)
{
    m_pUI->ShowPanelDirect(EUIType_TouchGoldUI);
    EXPECT_EQ("", MissingCtrlLines([&]() { ASSERT_TRUE(Reply(30134, Bought(1, 1200, 10, 1))); }));
    ASSERT_TRUE(Reply(30134, Bought(2, 4800, 20, 2)));
    engine::ListView* pList = Screen()->GetResultList();
    ASSERT_EQ(2u, pList->getItems().size());
    EXPECT_EQ("10", TextOf(Find(pList->getItems()[0], 52)));
    EXPECT_EQ("1200", TextOf(Find(pList->getItems()[0], 50)));
    EXPECT_FALSE(Shown(Find(pList->getItems()[0], 54)));
    EXPECT_TRUE(Shown(Find(pList->getItems()[1], 54)));
    EXPECT_EQ("x2", TextOf(Find(pList->getItems()[1], 54)));
    EXPECT_EQ(2, Numbers().GetSlot(CDynamicData::SLOT_GOLD_BUY));
    // The next price follows the uses.
    EXPECT_EQ(30, Screen()->GetPrice());
    // Each result floats "Gold +n", drawn large.
    EXPECT_EQ(2u, Screen()->GetFlyWords().size());
    EXPECT_EQ(1, Screen()->GetWordFlag());
    Run(3.0f);
    EXPECT_TRUE(Screen()->GetFlyWords().empty());

    for (int i = 3; i <= 101; ++i)
        ASSERT_TRUE(Reply(30134, Bought(i, 100, 1, 1)));
    EXPECT_EQ(101, Results()->GetTouchGoldCount());
    EXPECT_EQ(static_cast<size_t>(CTouchGoldUI::MAX_ROWS), pList->getItems().size());

    // Closing forgets the results.
    Tap(Ctrl(EUIType_TouchGoldUI, 13));
    EXPECT_FALSE(Screen()->GetVisible());
    EXPECT_EQ(0, Results()->GetTouchGoldCount());
    EXPECT_TRUE(pList->getItems().empty());
}
} // namespace
