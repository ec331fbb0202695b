#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "support/FightRoundFixture.h"
#include "support/LoopbackConnect.h"
#include "support/WidgetTouch.h"

#include "UI/arena/ArenaLeagueRankUI.h"
#include "UI/arena/ArenaRaceRowUI.h"
#include "UI/battle/FightOverUI.h"
#include "UI/framework/UIManager.h"
#include "arena/ArenaHelper.h"
#include "core/ObjectPoolMgr.h"
#include "game/ClientStateMgr.h"
#include "tables/ArenaData.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/UIConfig.h"

// An arena race's fight played for real against the loopback game server, from its 30022 to
// the round ranking, the race result on the result screen, the league promotion and back to
// the league ranking.

namespace
{
using Bytes = CLoopbackGameServer::Bytes;
using testsupport::Body;

const int ARENA = 2;

class ArenaFightRoadTest : public testsupport::FightRoundTest
{
protected:
    void SetUp() override
    {
        FightRoundTest::SetUp();
        CObjectPoolMgr::m_pInstance = new CObjectPoolMgr();
        const struct
        {
            EUIType eType;
            const char* szName;
            int nOrder;
        } screens[] = {{EUIType_FightOverUI, "FightOverUI", 5},
                       {EUIType_ArenaRoundRankUI, "ArenaRoundRankUI", 5},
                       {EUIType_ArenaRoundRankItem, "ArenaRoundRankItem", 1},
                       {EUIType_ArenaParticipantAnswerUI, "ArenaParticipantAnswerUI", 4},
                       {EUIType_ArenaLeaguePromoteUI, "ArenaLeaguePromoteUI", 2},
                       {EUIType_ArenaLeagueRankUI, "ArenaLeagueRankUI", 2},
                       {EUIType_ArenaLeagueItem, "ArenaLeagueItem", 1}};
        for (const auto& screen : screens)
        {
            CUIConfig* pConfig = AddRecord<CUIConfig>(TABLE_UI_CONFIG, screen.eType);
            pConfig->SetName(screen.szName);
            pConfig->SetOrder(screen.nOrder);
        }
        SetConfigFloat(EConfig_DesignWidth, 640.0f);
        SetConfigFloat(EConfig_LineUpSwipeDistance, 100.0f);
        SetConfigFloat(EConfig_ArenaEntriesDay, 5.0f);
        CArenaData* pArena = AddRecord<CArenaData>(TABLE_ARENA, ARENA);
        pArena->SetStageId(STAGE);
        pArena->SetLowerLimit(0);
        CTableDataMgr::m_pInstance->GetData<CFubenBase>(TABLE_FUBEN_BASE, STAGE)
            ->SetSceneType(CPlayer::FUBEN_TYPE_ARENA);
        Player().GetArenaHelper()->m_nArenaPoint = 1200;
        Player().GetArenaHelper()->m_nArenaId = ARENA;
        // The player at the head of the race field, as its 30177 lists it.
        CArenaPlayer* pSelf = Player().GetArenaHelper()->CreateArenaPlayer(0);
        pSelf->m_nIndex = CArenaPlayer::PLAYER_INDEX;
        pSelf->m_strName = "me";
    }
    void TearDown() override
    {
        CArenaRaceRowUI::ReleaseTemplates();
        CArenaLeagueRankUI::ReleaseTemplate();
        FightRoundTest::TearDown();
        CObjectPoolMgr::DestroyInstance();
    }

    // The bodies of the requests of that id so far.
    std::vector<Bytes> Requests(unsigned nMsgId) const
    {
        return testsupport::FrameBodies(m_server, 0, nMsgId);
    }
    static CUIManager* UI() { return CUIManager::m_pInstance; }
};
} // namespace

TEST_F(ArenaFightRoadTest, TheRaceResultContinuesToThePromotionAndBackToTheLeagueRanking)
{
    Deliver(30022, BattleParamBody(STAGE, 1, {{{FIRE_MOB, 1}}}, {{WATER_HERO, 1}, {FIRE_HERO, 2}}));
    ASSERT_EQ(CPlayer::FUBEN_TYPE_ARENA, Player().GetCurFubenType());
    RunFor(0.1f);
    // The only round won: its victory effect leads to the round ranking, not to a result.
    Answer({1, 2});
    ASSERT_TRUE(RunUntil([&] { return UI()->IsVisible(EUIType_ArenaRoundRankUI); }, 6.0f));
    EXPECT_TRUE(Requests(209).empty());
    // The last round's continue sends the race's end.
    testsupport::TapWidget(Ctrl(EUIType_ArenaRoundRankUI, 203));
    ASSERT_TRUE(WaitFor([&] { return !Requests(209).empty(); }));

    // 30180: the arena moved from 2 to 3; the result screen shows the changes.
    Body result;
    result.Ints({ARENA, ARENA + 1, ARENA, 3, 5, 4, 1, 30, 3, 1230, 0, 45}).U64(0).Ints({0, 300, 0, 20, 0});
    result.Ints({STAGE, 3, 1, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(m_server.Send(CLoopbackGameServer::MakeFrame(30180, result)));
    ASSERT_TRUE(WaitFor([&] { return UI()->IsVisible(EUIType_FightOverUI); }));
    auto* pOver = UI()->FindUI<CFightOverUI>(EUIType_FightOverUI);
    EXPECT_EQ("+30", testsupport::WidgetText(Ctrl(EUIType_FightOverUI, CFightOverUI::TAG_ARENA_SCORE)));
    RunFor(1.0f);
    EXPECT_TRUE(pOver->IsDone());
    EXPECT_TRUE(Ctrl(EUIType_FightOverUI, 1114)->isVisible()); // the mark of place index 3

    // Continue: the league moved, so the promotion replaces the screen.
    testsupport::TapWidget(Ctrl(EUIType_FightOverUI, CFightOverUI::TAG_GO_ON));
    EXPECT_EQ(EUIType_ArenaLeaguePromoteUI, UI()->GetCurPanel());
    EXPECT_FALSE(UI()->IsVisible(EUIType_FightOverUI));
    EXPECT_EQ(EClientState_Main, CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState());
    EXPECT_TRUE(Requests(219).empty());

    // Its confirm asks for the ranking, whose reply shows it.
    RunFor(2.0f);
    testsupport::TapWidget(Ctrl(EUIType_ArenaLeaguePromoteUI, 1655));
    ASSERT_TRUE(WaitFor([&] { return !Requests(219).empty(); }));
    EXPECT_EQ(Bytes(Body().Ints({ARENA, 0})), Requests(219)[0]);
    ASSERT_TRUE(m_server.Send(CLoopbackGameServer::MakeFrame(
        30188, Body().Ints({ARENA, 1, 1, 1}).I(3).U64(77).I(1200).Text("me"))));
    ASSERT_TRUE(WaitFor([&] { return UI()->GetCurPanel() == EUIType_ArenaLeagueRankUI; }));
}
