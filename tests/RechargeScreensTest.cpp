#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/ShopScreenFixture.h"

#include "engine/ListView.h"
#include "engine/LoadingBar.h"
#include "engine/desktop/DesktopAppPlatform.h"
#include "engine/desktop/DesktopGameSdk.h"

#include "Support/SynchronizateLogic.h"
#include "UI/shop/RechargeListUI.h"
#include "UI/shop/RechargeUI.h"
#include "UI/shop/VipUI.h"
#include "game/GameLogicMgr.h"
#include "login/GameSdk.h"
#include "shop/RechargeHandle.h"
#include "shop/RechargeLogic.h"

// The recharge and VIP screens on the repository's layouts and tables: the pack list, a
// pack's purchase through the SDK, the refill after a credit, the VIP bar and the VIP pages.

namespace
{
using testsupport::Body;

class RechargeScreensTest : public ShopScreenFixture
{
protected:
    void SetUp() override
    {
        ShopScreenFixture::SetUp();
        Register<CRechargeHandle>();
        engine::DesktopAppPlatform::Settings settings;
        settings.nLoginStrategy = 2;
        m_pPlatform.reset(new engine::DesktopAppPlatform(settings));
        engine::IAppPlatform::setInstance(m_pPlatform.get());
        engine::IGameSdk::setInstance(&m_sdk);
        Recharge()->SetIntervalTime();
    }

    void TearDown() override
    {
        CSynchronizateLogic::GetInstance()->Clear();
        engine::IGameSdk::setInstance(nullptr);
        engine::IAppPlatform::setInstance(nullptr);
        CRechargeListUI::ReleaseTemplate();
        ShopScreenFixture::TearDown();
    }

    static CRechargeLogic* Recharge() { return CGameLogicMgr::m_pInstance->GetRechargeLogic(); }
    CRechargeUI* Screen() { return m_pUI->FindUI<CRechargeUI>(EUIType_RechargeUI); }
    CVipUI* Vip() { return m_pUI->FindUI<CVipUI>(EUIType_VipUI); }

    // The pack ids in the list, in order.
    std::vector<int> Listed()
    {
        std::vector<int> ids;
        for (int i = 0; i < Screen()->GetRowCount(); ++i)
            if (Screen()->GetRow(i)->GetRootWidget()->getParent() != nullptr)
                ids.push_back(Screen()->GetRow(i)->GetPackId());
        return ids;
    }

    void SetVip(int nLevel, int nExp)
    {
        Numbers().SetSlot(CDynamicData::SLOT_VIP_LEVEL, nLevel);
        Numbers().SetSlot(CDynamicData::SLOT_VIP_EXP, nLevel >= 0 ? nExp : 0);
    }

    std::unique_ptr<engine::DesktopAppPlatform> m_pPlatform;
    engine::DesktopGameSdk m_sdk;
};

TEST_F(RechargeScreensTest, APackRowPaysThroughTheSdkAndACreditRefillsTheList)
{
    EXPECT_EQ("", MissingCtrlLines([&]() { m_pUI->ShowPanel(EUIType_RechargeUI); }));
    // The visible packs 0 to 5; the hidden one is not listed.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5}), Listed());
    EXPECT_EQ("Pouch of runes", TextOf(Find(Screen()->GetRow(1)->GetRootWidget(), 77)));
    EXPECT_EQ("6", TextOf(Find(Screen()->GetRow(1)->GetRootWidget(), 79)));
    EXPECT_FALSE(Shown(Find(Screen()->GetRow(1)->GetRootWidget(), 81)));
    EXPECT_TRUE(Shown(Find(Screen()->GetRow(0)->GetRootWidget(), 81)));

    // The once-only pack 5 through the SDK; its answer comes on the SDK's thread.
    Screen()->GetPackList()->jumpToBottom();
    Tap(Find(Screen()->GetRow(5)->GetRootWidget(), 75));
    ASSERT_EQ(1u, m_sdk.getCalls().size());
    std::thread sdk([] { Java_com_tavrune_sdk_GameSDK_nativePayCallback("order-5"); });
    sdk.join();
    EXPECT_TRUE(m_server.GetFrames().empty());
    CSynchronizateLogic::GetInstance()->MainThread();
    EXPECT_EQ(std::vector<Bytes>{Bytes{0}}, Bodies(2, 202));
    EXPECT_TRUE(Recharge()->GetUpdateRecharge());

    // The credit: rune 70, VIP 1 with 10 exp, pack 5 bought (and an unknown pack 99).
    ASSERT_TRUE(Reply(30167, Body().I(70).I(1).I(10).I(2).I(5).Text("order-5").I(99).Text("x")));
    EXPECT_EQ(70, Numbers().GetRune());
    EXPECT_FALSE(Recharge()->GetUpdateRecharge());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), Listed());
    // The row objects are reused, not made again.
    EXPECT_EQ(6, Screen()->GetRowCount());
    EXPECT_EQ("1", TextOf(Ctrl(EUIType_RechargeUI, 15)));
    EXPECT_EQ("10/400", TextOf(Ctrl(EUIType_RechargeUI, 19)));
}

TEST_F(RechargeScreensTest, TheVipBarStaysWithinItsRange)
{
    struct SCase
    {
        int nVip;
        int nExp;
        int nPercent;
        const char* szExp;
        const char* szLine;
    };
    // VIP 0 needs 100 exp, VIP 1 400; VIP 10 is the top; VIP 11 has no row.
    const SCase cases[] = {
        {0, 50, 50, "50/100", "50 more exp to VIP 1"},
        {1, 150, 37, "150/400", "250 more exp to VIP 2"},
        {1, 900, 100, "900/400", "-500 more exp to VIP 2"},
        {10, 99999, 100, "99999/99999", "The top VIP level is reached"},
        {11, 5, 100, "5/5", "The top VIP level is reached"},
    };
    m_pUI->ShowPanel(EUIType_RechargeUI);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("vip " + std::to_string(c.nVip) + " exp " + std::to_string(c.nExp));
        SetVip(c.nVip, c.nExp);
        Screen()->RefCurVip();
        EXPECT_EQ(
            c.nPercent,
            static_cast<int>(dynamic_cast<engine::LoadingBar*>(Ctrl(EUIType_RechargeUI, 18))->getPercent()));
        EXPECT_EQ(c.szExp, TextOf(Ctrl(EUIType_RechargeUI, 19)));
        EXPECT_EQ(c.szLine, RichString(Screen()->GetLevelUpText()));
    }
    // A goal of 0 (or the -1 of a missing row) shows 0.
    EXPECT_EQ(0, CRechargeLogic::GetLevelPercent(150, 0));
    EXPECT_EQ(0, CRechargeLogic::GetLevelPercent(150, -1));
    EXPECT_EQ(50, CRechargeLogic::GetLevelPercent(150, 300));
}

TEST_F(RechargeScreensTest, VipPagesTurnWithinTheLevels)
{
    SetVip(0, 0);
    EXPECT_EQ("", MissingCtrlLines([&]() { m_pUI->ShowPanel(EUIType_VipUI); }));
    EXPECT_EQ(0, Recharge()->GetCurShowVip());
    EXPECT_FALSE(Shown(Ctrl(EUIType_VipUI, 90)));
    EXPECT_TRUE(Shown(Ctrl(EUIType_VipUI, 91)));
    EXPECT_EQ("VIP 0 privileges", RichString(Vip()->GetTitleText()));
    EXPECT_EQ(2u, Vip()->GetPrivilegeList()->getItems().size());
    Vip()->OnTurnPage(TurnPage_QuickRight);
    EXPECT_EQ(0, Recharge()->GetCurShowVip());

    Vip()->OnTurnPage(TurnPage_QuickLeft);
    Vip()->OnTurnPage(TurnPage_QuickLeft);
    EXPECT_EQ(2, Recharge()->GetCurShowVip());
    EXPECT_TRUE(Shown(Ctrl(EUIType_VipUI, 90)));
    EXPECT_EQ("VIP1", TextOf(Ctrl(EUIType_VipUI, 64)));
    EXPECT_EQ("VIP3", TextOf(Ctrl(EUIType_VipUI, 65)));
    EXPECT_EQ(3u, Vip()->GetPrivilegeList()->getItems().size());
    for (int i = 0; i < 20; ++i)
        Vip()->OnTurnPage(TurnPage_QuickLeft);
    EXPECT_EQ(10, Recharge()->GetCurShowVip());
    EXPECT_FALSE(Shown(Ctrl(EUIType_VipUI, 91)));
    // A level without a row shows no privileges.
    Vip()->RefVipPanel(12);
    EXPECT_TRUE(Vip()->GetPrivilegeList()->getItems().empty());

    // Each show starts at the player's own level; the two screens lead to each other.
    SetVip(3, 0);
    Tap(Ctrl(EUIType_VipUI, 37));
    EXPECT_EQ(EUIType_RechargeUI, m_pUI->GetCurPanel());
    Tap(Ctrl(EUIType_RechargeUI, 7));
    EXPECT_EQ(EUIType_VipUI, m_pUI->GetCurPanel());
    EXPECT_EQ(3, Recharge()->GetCurShowVip());
}
} // namespace
