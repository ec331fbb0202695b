/*
 * Plays one complete PvP challenge by tapping the real panels in order. After a tap the test waits
 * for the request to reach the loopback server and compares its bytes, then hands in the reply
 * itself, which opens the next panel or starts the fight. The steps cannot be reordered, since
 * each one relies on the panel and the player state left by the one before. The fight runs on
 * simulated frames until the enemies are down and the client is back in its main state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "support/FightRoundFixture.h"
#include "support/TempDir.h"
#include "support/WidgetTouch.h"

#include "UI/arena/PVPOverUI.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/UIManager.h"
#include "arena/PVPCom.h"
#include "battle/BattleMgr.h"
#include "game/ClientStateMgr.h"
#include "player/BattleQueueHelper.h"
#include "quiz/AnswerStatistical.h"
#include "tables/ConfigInfo.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/SceneStandData.h"
#include "tables/UIConfig.h"

// The PvP ladder headless against the loopback server, with the quiz played by the test:
// from the hub to the challenge list, the challenge, the fight of kind 7 and its result, and
// back to the challenge list.

namespace
{
using Bytes = CLoopbackGameServer::Bytes;
using testsupport::Body;

class PvpRoadTest : public testsupport::FightRoundTest
{
protected:
    void SetUp() override
    {
        FightRoundTest::SetUp();
        UseScreen(EUIType_PVPEnterUI, "PVPEnterUI", 2);
        UseScreen(EUIType_PVPUI, "PVPUI", 2);
        UseScreen(EUIType_PVPFightConfirUI, "PVPFightConfirUI", 4);
        UseScreen(EUIType_PVPOverUI, "PVPOverUI", 4);
        // Two of these rows show up in later checks: 5 is the total in "3/5", and the cool-down of
        // 10 goes with the 600 s added to the last challenge, 10 times 60.
        for (const auto& row :
             {std::make_pair(EConfig_PvpDailyChallenges, "5"), std::make_pair(EConfig_PvpCoolDown, "10"),
              std::make_pair(EConfig_PvpHurtRatio, "1"), std::make_pair(EConfig_PvpCureRatio, "1")})
            AddRecord<CConfigInfo>(TABLE_CONFIG, row.first)->SetInfo(row.second);
        // The stage and its stand row share the id that the PvP state gives out, 5001, because the
        // fight is started under that id.
        AddStage(CPVPCom::GetFubenId())->SetSceneType(7);
        AddRecord<CSceneStandData>(TABLE_SCENE_STAND, CPVPCom::GetFubenId())
            ->SetRound(0, 100, CStandUI::GetHeroStandLayout(2));
        // The attack line-up must be filled before the confirm button is tapped, as an empty one
        // sends no request.
        CGameLogicMgr::m_pInstance->GetBattleQueueHelper()->SetBattleQueue(
            CBattleQueueHelper::PVP_CHALLENGE_INDEX, {WATER_HERO, FIRE_HERO});
    }

    engine::Widget* Ctrl(EUIType eType, int nTag)
    {
        CUIBase* pUI = CUIManager::m_pInstance->GetUI(eType);
        // Null both for a panel that was never created and for a tag it does not have.
        return pUI != nullptr ? testsupport::FindWidget(pUI->GetRootWidget(), nTag) : nullptr;
    }
    static bool Shown(EUIType eType)
    {
        CUIBase* pUI = CUIManager::m_pInstance->GetUI(eType);
        return pUI != nullptr && pUI->GetVisible();
    }
    // The bodies of every frame of the request so far, once at least nCount came.
    std::vector<Bytes> Requests(unsigned nMsgId, size_t nCount = 1)
    {
        std::vector<Bytes> vBodies;
        for (int nTry = 0; nTry < 300 && vBodies.size() < nCount; ++nTry)
        {
            // The server hands out all frames since the start, so the list is rebuilt on each try;
            // otherwise earlier bodies would be counted twice.
            vBodies.clear();
            for (const CLoopbackGameServer::SFrame& frame : m_server.GetFrames())
                if (frame.nMsgId == nMsgId)
                    vBodies.push_back(frame.body);
            if (vBodies.size() < nCount)
                m_server.WaitForFrames(m_server.GetFrameCount() + 1, 10);
        }
        return vBodies;
    }
    static CPVPCom& Pvp() { return *CPlayer::m_pInstance->GetPVPCom(); }
};
} // namespace

TEST_F(PvpRoadTest, HubToChallengeToFightToResultAndBack)
{
    CUIManager::m_pInstance->ShowPanel(EUIType_PVPEnterUI);
    testsupport::TapWidget(Ctrl(EUIType_PVPEnterUI, 91));
    ASSERT_EQ(std::vector<Bytes>{Body().Byte(0)}, Requests(248));

    // Three opponents, one reply each.
    const uint64_t uLast = 1700000000ULL;
    // Index 0 empties the list before it is stored, so the replies must come in the order 0, 1, 2
    // to leave three opponents.
    for (int i = 0; i < 3; ++i)
        Deliver(30207, Body()
                           .Ints({6, 2})
                           .U64(uLast)
                           .I(3)
                           .Byte(0)
                           .Ints({i, WATER_HERO, 2, 10 + i, 900 + i})
                           .U64(5000 + i)
                           .Text("rival" + std::to_string(i)));
    ASSERT_TRUE(Shown(EUIType_PVPUI));
    // Ranks are stored from 0 and shown from 1: 6 appears as 7, and the third opponent's 10 + 2 =
    // 12 as 13 further down.
    EXPECT_EQ("7", testsupport::WidgetText(Ctrl(EUIType_PVPUI, 10)));
    // Challenges left out of the daily total: 5 - 2 = 3.
    EXPECT_EQ("3/5", testsupport::WidgetText(Ctrl(EUIType_PVPUI, 54)));
    for (int nPanel : {29, 35, 44})
        EXPECT_TRUE(Ctrl(EUIType_PVPUI, nPanel)->isVisible());
    EXPECT_EQ("13", testsupport::WidgetText(Ctrl(EUIType_PVPUI, 49)));
    EXPECT_EQ("rival1", testsupport::WidgetText(Ctrl(EUIType_PVPUI, 38)));
    EXPECT_EQ(uLast + 600, Pvp().GetChallengeTime());

    testsupport::TapWidget(Ctrl(EUIType_PVPUI, 43));
    // The second opponent is sent with index 1, the stored rank 10 + 1 = 11 without the extra 1 of
    // the display, and the id 5000 + 1.
    ASSERT_EQ(std::vector<Bytes>{Body().Ints({1, 11}).U64(5001)}, Requests(249));

    // The opponent's cards in slots 1 and 3.
    Body challenge;
    challenge.Ints({9, 1500});
    for (int nCard : {0, FIRE_MOB, 0, FIRE_MOB, 0})
        challenge.Ints({nCard, 1, 1});
    challenge.Ints({0, 0, 0, 0, 0, 0, 0, 0}).Text("rival1");
    Deliver(30208, challenge);
    ASSERT_TRUE(Shown(EUIType_PVPFightConfirUI));

    testsupport::TapWidget(Ctrl(EUIType_PVPFightConfirUI, 198));
    ASSERT_EQ(std::vector<Bytes>{Body().Byte(0)}, Requests(258));

    Deliver(30217, Body().Ints({9, 3}));
    ASSERT_EQ(EClientState_Fight, State());
    EXPECT_EQ(7, Player().GetDynamicData()->GetFightKind());
    EXPECT_EQ(5001, Player().GetDynamicData()->GetCurFubenId());
    EXPECT_EQ(WATER_HERO, Fight().GetCardData(1)->GetCardItemID());
    EXPECT_EQ(FIRE_HERO, Fight().GetCardData(2)->GetCardItemID());
    // Enemies stand six places after the player's side: slots 1 and 3 of the line-up are positions
    // 2 and 4, which gives 8 and 10.
    EXPECT_TRUE(Flow().IsMobLive(8));
    EXPECT_TRUE(Flow().IsMobLive(10));
    EXPECT_FALSE(Shown(EUIType_PVPFightConfirUI));
    RunFor(0.1f);

    // Right answers until both enemies fall; the victory's end sends 250.
    for (int nAnswer = 0; nAnswer < 10 && State() == EClientState_Fight && Fight().GetAILiveNum() > 0;
         ++nAnswer)
    {
        // No quiz panel runs here, so the test records the answer that such a panel would have
        // added. The ids start at 900 and are looked for in the victory request.
        CGameLogicMgr::m_pInstance->GetAnswerStatistical()->PushStatisticalParam(900 + nAnswer, true);
        // Taken before the answer is given, so the wait below ends with this exchange and not with
        // an earlier one.
        const int nDone = Flow().GetFinishedExchangeCount();
        Answer({1, 2});
        RunUntil([&] { return Flow().GetFinishedExchangeCount() > nDone || State() != EClientState_Fight; },
                 6.0f);
    }
    ASSERT_TRUE(RunUntil([&] { return State() == EClientState_Main; }, 3.0f));
    const std::vector<Bytes> vWin = Requests(250);
    ASSERT_EQ(1u, vWin.size());
    // Exam positions, then the answer statistics: their count and the first question.
    ASSERT_GE(vWin[0].size(), 48u);
    // Eight exam positions fill bytes 0 to 31 and the count of statistics bytes 32 to 35. The
    // first entry follows with three ints, bytes 36 to 47, starting with question 900.
    EXPECT_EQ(Bytes(Body().I(900).I(1).I(1)), Bytes(vWin[0].begin() + 36, vWin[0].begin() + 48));
    EXPECT_TRUE(Requests(251, 0).empty());

    // Known old values for the gains on the result panel: 1250 - 1000 = 250 gold and 40 - 10 = 30
    // coin.
    Player().GetDynamicData()->SetGold(1000);
    Pvp().SetPvpCoin(10);
    Deliver(30209, Body().Ints({5, 77}).U64(1250).I(40));
    ASSERT_TRUE(Shown(EUIType_PVPOverUI));
    EXPECT_EQ("250", testsupport::WidgetText(Ctrl(EUIType_PVPOverUI, 1799)));
    EXPECT_EQ("30", testsupport::WidgetText(Ctrl(EUIType_PVPOverUI, 1800)));
    EXPECT_NE(0, CUIManager::m_pInstance->FindUI<CPVPOverUI>(EUIType_PVPOverUI)->GetEffectId());

    testsupport::TapWidget(Ctrl(EUIType_PVPOverUI, 1696));
    // Requests are counted from the start of the test: the first came from the hub, the second
    // from closing the result.
    EXPECT_EQ(2u, Requests(248, 2).size());
}
