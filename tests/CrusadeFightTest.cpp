#include <gtest/gtest.h>

#include <vector>

#include "devserver/BodyBuilder.h"
#include "support/FightRoundFixture.h"

#include "UI/battle/StandUI.h"
#include "arena/TrialCom.h"
#include "game/ClientStateMgr.h"
#include "player/BattleQueueHelper.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/SceneStandData.h"

// A crusade fight entered for real from the confirm reply 30240 over the loopback server: the
// cards start with the health they carried, the opponent's bar at its saved share.

namespace
{
using Bytes = CLoopbackGameServer::Bytes;
using testsupport::Body;

class CrusadeFightTest : public testsupport::FightRoundTest
{
protected:
    void SetUp() override
    {
        FightRoundTest::SetUp();
        CFubenBase* pStage = AddFightStage(CTrialCom::GetFubenId(), CPlayer::FUBEN_TYPE_CRUSADE);
        pStage->SetGradeMax(10);
        CGameLogicMgr::m_pInstance->GetBattleQueueHelper()->SetBattleQueue(13, {WATER_HERO, FIRE_HERO});
        // Player-against-player fights scale the damage.
        SetConfigFloat(EConfig_PvpHurtRatio, 1.0f);
    }
};
} // namespace

TEST_F(CrusadeFightTest, TheFightStartsWithTheCarriedHealth)
{
    CTrialCom* pTrial = Player().GetTrialCom();
    pTrial->SetMyCardInfo(WATER_HERO, 300, 2);
    pTrial->SetCheckPointCard(0, FIRE_MOB, 1, 1);
    pTrial->SetCheckPointCardInfo(0, FIRE_MOB, 100, 1, 250);

    Body confirm;
    confirm.I(1);
    for (int i = 0; i < 10; ++i)
        confirm.Text("t");
    Deliver(30240, confirm);
    ASSERT_EQ(EClientState_Fight, State());
    EXPECT_EQ(8, Player().GetDynamicData()->GetFightKind());
    EXPECT_EQ(300, Hp(1));
    EXPECT_EQ(1000, Hp(2)); // no saved state: full health
    EXPECT_EQ(100, Hp(7));
    RunFor(0.1f);
    ASSERT_FALSE(m_mapBarSteps[7].empty());
    EXPECT_EQ(40, m_mapBarSteps[7].front().nPercent);

    // Only the opponent's first card stands; the empty slots load nothing.
    EXPECT_EQ(1, Fight().GetAILiveNum());

    // The fight decided at the round limit saves every card of both sides with no health.
    Fight().DoBattleFinish();
    pTrial->UpdateBattleData(true);
    EXPECT_EQ(0, pTrial->GetMyCardInfoByCardId(WATER_HERO)->nHp);
    ASSERT_NE(nullptr, pTrial->GetMyCardInfoByCardId(FIRE_HERO));
    EXPECT_EQ(0, pTrial->GetCheckPointCardInfoByCardItemId(FIRE_MOB)->nHp);
}
