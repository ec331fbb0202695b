#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "support/FightRoundFixture.h"
#include "support/LoopbackConnect.h"
#include "support/TempDir.h"
#include "support/WidgetTouch.h"

#include "Net/NetLogic.h"
#include "UI/arena/CrusadeUI.h"
#include "UI/battle/StandUI.h"
#include "UI/cards/CardListItemUI.h"
#include "UI/cards/CardUI.h"
#include "UI/dungeon/RewardConfirmUI.h"
#include "UI/framework/UIManager.h"
#include "arena/CrusadeSend.h"
#include "arena/TrialCom.h"
#include "battle/BattleMgr.h"
#include "game/ClientStateMgr.h"
#include "game/GameNetMgr.h"
#include "player/BattleQueueHelper.h"
#include "player/DynamicData.h"
#include "quiz/AnswerStatistical.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/SceneStandData.h"
#include "tables/SkillParam.h"

// The crusade headless against the loopback server: the map, the challenge of the current
// point, the fight with the health carried over, the victory moving the ladder, the box of
// the beaten point and the restart.

namespace
{
using Bytes = CLoopbackGameServer::Bytes;
using testsupport::Body;

class CrusadeRoadTest : public testsupport::FightRoundTest
{
protected:
    void SetUp() override
    {
        FightRoundTest::SetUp();
        UseScreen(EUIType_CrusadeUI, "CrusadeUI", 2);
        UseScreen(EUIType_PVPTrialReadyFightUI, "PVPTrialReadyFightUI", 4);
        UseScreen(EUIType_RewardConfirmUI, "RewardConfirmUI", 9);
        UseScreen(EUIType_FubenRewardItem, "FubenRewardItem", 9);
        SetConfigFloat(EConfig_TrialResetsVip, 3.0f);
        SetConfigFloat(EConfig_TrialResets, 2.0f);
        // Player-against-player fights scale the damage.
        SetConfigFloat(EConfig_PvpHurtRatio, 1.0f);
        CFubenBase* pStage = AddFightStage(CTrialCom::GetFubenId(), CPlayer::FUBEN_TYPE_CRUSADE);
        pStage->SetGradeMax(10);
        CGameLogicMgr::m_pInstance->GetBattleQueueHelper()->SetBattleQueue(13, {WATER_HERO, FIRE_HERO});
        // An anger skill far out of reach, so that the saved anger counts and never fires.
        CTableDataMgr::m_pInstance->GetData<CCardParam>(TABLE_CARD, WATER_HERO)->SetSkill2(ANGER_SKILL);
        AddRecord<CSkillParam>(TABLE_SKILL, ANGER_SKILL)->SetNeedAnger(50);
    }
    static constexpr int ANGER_SKILL = 650;
    void TearDown() override
    {
        CCardListItemUI::ReleaseTemplate();
        FightRoundTest::TearDown();
    }

    std::vector<Bytes> Requests(unsigned nMsgId) const
    {
        return testsupport::FrameBodies(m_server, 0, nMsgId);
    }
    // The first body of the request once it came, empty when it did not.
    Bytes Request(unsigned nMsgId)
    {
        WaitFor([&] { return !Requests(nMsgId).empty(); });
        const std::vector<Bytes> v = Requests(nMsgId);
        return v.empty() ? Bytes() : v[0];
    }
    static CUIManager* UI() { return CUIManager::m_pInstance; }
    static CCrusadeUI* Map() { return UI()->FindUI<CCrusadeUI>(EUIType_CrusadeUI); }
    static CTrialCom& Trial() { return *CPlayer::m_pInstance->GetTrialCom(); }
    // A ladder body: point, next reward, restarts used, then fifteen captains.
    static Body Ladder(int nCheckPoint, int nNextReward, int nRestarts, int nCaptain)
    {
        Body body;
        body.Ints({nCheckPoint, nNextReward, nRestarts, CTrialCom::CHECK_POINT_COUNT});
        for (int i = 0; i < CTrialCom::CHECK_POINT_COUNT; ++i)
            body.Ints({nCaptain, 10 + i, 1});
        return body;
    }
};
} // namespace

TEST_F(CrusadeRoadTest, MapChallengeFightBoxAndRestart)
{
    CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
    ASSERT_TRUE(pNet->SendLoginLinkCheck(EConnectType_New));
    ASSERT_TRUE(m_server.WaitForFrames(1, 3000));

    ASSERT_TRUE(CCrusadeSend::SendCrusadeInit());
    EXPECT_EQ(Bytes(Body().Byte(0)), Request(278));
    Deliver(30237, Ladder(0, 0, 0, FIRE_MOB));
    ASSERT_TRUE(UI()->IsVisible(EUIType_CrusadeUI));
    ASSERT_NE(nullptr, Map()->GetCaptainHead(0));

    testsupport::TapWidget(Map()->GetCaptainHead(0)->GetRoot());
    EXPECT_EQ(Bytes(Body().I(0)), Request(280));

    // 30239: the water hero carries 300 health and 2 anger; the foe stands at 100 of 250.
    Body challenge;
    challenge.Ints({1, 0, 1}).Ints({WATER_HERO, 300, 2});
    challenge.Ints({50, 50, 50, 50, 50, 50, 50, 50});
    challenge.Ints({FIRE_MOB, 1, 1, 100, 1, 250});
    for (int k = 1; k < 5; ++k)
        challenge.Ints({0, 0, 0, 0, 0, 0});
    challenge.I(12).Text("rival");
    Deliver(30239, challenge);
    ASSERT_TRUE(UI()->IsVisible(EUIType_PVPTrialReadyFightUI));
    EXPECT_EQ("1/15", testsupport::WidgetText(Ctrl(EUIType_PVPTrialReadyFightUI, 837)));
    EXPECT_EQ("rival", testsupport::WidgetText(Ctrl(EUIType_PVPTrialReadyFightUI, 177)));

    testsupport::TapWidget(Ctrl(EUIType_PVPTrialReadyFightUI, 198));
    EXPECT_EQ(Bytes(Body().Byte(0)), Request(281));

    Body confirm;
    confirm.I(1);
    for (int i = 0; i < 10; ++i)
        confirm.Text("t");
    Deliver(30240, confirm);
    ASSERT_EQ(EClientState_Fight, State());
    EXPECT_EQ(8, Player().GetDynamicData()->GetFightKind());
    EXPECT_EQ(300, Hp(1));
    EXPECT_EQ(1000, Hp(2));
    EXPECT_EQ(100, Hp(7));
    EXPECT_EQ(2, Fight().GetCardData(1)->GetCurAngerNums());
    RunFor(0.1f);

    // Right answers until the foe falls; the victory's end sends 282.
    for (int nAnswer = 0; nAnswer < 10 && State() == EClientState_Fight && Fight().GetAILiveNum() > 0;
         ++nAnswer)
    {
        CGameLogicMgr::m_pInstance->GetAnswerStatistical()->PushStatisticalParam(900 + nAnswer, true);
        const int nDone = Flow().GetFinishedExchangeCount();
        Answer({1, 2});
        RunUntil([&] { return Flow().GetFinishedExchangeCount() > nDone || State() != EClientState_Fight; },
                 6.0f);
    }
    ASSERT_TRUE(RunUntil([&] { return State() == EClientState_Main; }, 6.0f));
    ASSERT_TRUE(WaitFor([&] { return !Requests(282).empty(); }));
    EXPECT_TRUE(Requests(283).empty());

    // 30241: point 1 beaten, its captain is the thunder monster now.
    Deliver(30241, Body().Ints({55, 1, THUNDER_MOB, 12, 3}));
    ASSERT_TRUE(UI()->IsVisible(EUIType_CrusadeUI));
    EXPECT_EQ(1, Trial().GetCheckPoint());
    EXPECT_EQ(THUNDER_MOB, Trial().GetCheckPointCaptainByIndex(1)->nCardId);

    // The beaten point's box.
    testsupport::TapWidget(Ctrl(EUIType_CrusadeUI, 25));
    EXPECT_EQ(Bytes(Body().I(0)), Request(284));
    Player().GetDynamicData()->SetGold(100);
    Body reward;
    reward.I(1).Ints({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).I(0).U64(160).I(0);
    Deliver(30243, reward);
    EXPECT_EQ(1, Trial().GetNextReward());
    EXPECT_EQ(160u, Player().GetDynamicData()->GetGold());
    ASSERT_TRUE(UI()->IsVisible(EUIType_RewardConfirmUI));
    // The gold gained is the only line.
    EXPECT_EQ(1, UI()->FindUI<CRewardConfirmUI>(EUIType_RewardConfirmUI)->GetShownCount());

    // The restart redraws a fresh ladder.
    Player().GetDynamicData()->SetSlot(CDynamicData::SLOT_VIP_LEVEL, 6);
    testsupport::TapWidget(testsupport::FindWidget(Ctrl(EUIType_CrusadeUI, 9), 11));
    EXPECT_EQ(Bytes(Body().Byte(0)), Request(285));
    Deliver(30244, Body().I(2).Add(Ladder(0, 0, 1, FIRE_MOB)));
    EXPECT_EQ(0, Trial().GetCheckPoint());
    EXPECT_EQ(FIRE_MOB, Trial().GetCheckPointCaptainByIndex(1)->nCardId);
    EXPECT_NE(0, Map()->GetFightEffect());
}
