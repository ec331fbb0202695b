#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Director.h"

#include "support/ArenaScreenFixture.h"
#include "devserver/BodyBuilder.h"
#include "devserver/LoopbackGameServer.h"

#include "UI/arena/ArenaLeaguePromoteUI.h"
#include "UI/arena/ArenaLeagueRankUI.h"
#include "UI/arena/ArenaParticipantAnswerUI.h"
#include "UI/arena/ArenaParticipantBaseUI.h"
#include "UI/arena/ArenaParticipantUI.h"
#include "UI/arena/ArenaRaceRowUI.h"
#include "UI/arena/ArenaRoundRankBaseUI.h"
#include "UI/arena/ArenaRoundRankUI.h"
#include "UI/social/FriendHelpFightUI.h"
#include "arena/ArenaHelper.h"
#include "battle/BattleHelper.h"
#include "core/ObjectPoolMgr.h"
#include "player/BattleQueue.h"
#include "player/BattleQueueHelper.h"
#include "player/CardData.h"
#include "tables/ArenaData.h"
#include "tables/CardParam.h"
#include "tables/ConfigInfo.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"

// An arena race over the loopback game server, replies scripted per request: from the league
// ranking through the helper choice, the confirmation, the participants and the round ranking
// to the race result, the promotion screen and back to the ranking. The fight itself is
// replaced by what it calls in the arena state.

namespace
{
using Bytes = CLoopbackGameServer::Bytes;
using testsupport::AddTableRecord;
using testsupport::Body;

const int CARD = 700;
const int ARENA = 2;
const int STAGE = 501;

class ArenaRoadTest : public ArenaScreenFixture
{
protected:
    void SetUp() override
    {
        ArenaScreenFixture::SetUp();
        for (const auto& screen : {std::make_pair(EUIType_FriendHelpFightUI, "FriendHelpFightUI"),
                                   std::make_pair(EUIType_FriendListItemUI, "FriendListItemUI"),
                                   std::make_pair(EUIType_FightOverUI, "FightOverUI")})
            UseLayout(screen.first, screen.second);
        Numbers().SetSlot(CDynamicData::SLOT_LEVEL, 20);
        Numbers().SetSlot(CDynamicData::SLOT_THEW, 50);
        CCardData* pCard =
            CPlayer::m_pInstance->GetCardContainer()->AddCard(CARD, 9, 3, true, EAddCardSource_Default);
        CPlayer::m_pInstance->GetBattleQueue()->SetBattleCardParam(1, pCard);
        CBattleQueueHelper* pQueues = CGameLogicMgr::m_pInstance->GetBattleQueueHelper();
        pQueues->SetBattleQueue(3, {CARD});
        pQueues->SetNowBattleQueueIndex(3);

        AddTableRecord<CCardParam>(TABLE_CARD, CARD)->SetHeroType(1);
        CArenaData* pArena = AddTableRecord<CArenaData>(TABLE_ARENA, ARENA);
        pArena->SetStageId(STAGE);
        pArena->SetLowerLimit(0);
        pArena->SetName("Silver");
        CFubenBase* pStage = AddTableRecord<CFubenBase>(TABLE_FUBEN_BASE, STAGE);
        pStage->SetSceneType(CPlayer::FUBEN_TYPE_ARENA);
        pStage->SetThew(5);
        pStage->SetName(" hall");

        CGameNetMgr::m_pInstance = new CGameNetMgr();
        ASSERT_TRUE(m_server.Start());
        CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
        pNet->SetServerAddress(CLoopbackGameServer::GetAddress(), m_server.GetPort());
        pNet->SetConnectWaits(300, 100);
        pNet->SetPollInterval(1);
        ASSERT_TRUE(CGameNetMgr::m_pInstance->Init());
    }
    void TearDown() override
    {
        m_server.Stop();
        ArenaScreenFixture::TearDown();
    }

    // Frames until the condition holds or three seconds pass.
    static bool PumpUntil(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < deadline)
        {
            CGameNetMgr::m_pInstance->FrameOnMove(0.016f);
            engine::Director::getInstance()->step(0.016f);
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The bodies of the requests of that id so far.
    std::vector<Bytes> Requests(unsigned uId) const
    {
        std::vector<Bytes> vBodies;
        for (const CLoopbackGameServer::SFrame& frame : m_server.GetFrames())
            if (frame.nMsgId == uId)
                vBodies.push_back(frame.body);
        return vBodies;
    }
    bool WaitForRequest(unsigned uId, size_t nCount = 1)
    {
        return PumpUntil([&] { return Requests(uId).size() >= nCount; });
    }
    bool Reply(unsigned uId, const Bytes& body, EUIType eShown)
    {
        return m_server.Send(CLoopbackGameServer::MakeFrame(uId, body)) &&
               PumpUntil([&] { return m_pUI->IsVisible(eShown); });
    }
    engine::Widget* Ctrl(EUIType eType, int nTag) const
    {
        CUIBase* pUI = m_pUI->GetUI(eType);
        return pUI != nullptr ? pUI->GetRootWidget()->getWidgetChildByTag(nTag) : nullptr;
    }
    static Bytes RankPage() { return Body().Ints({ARENA, 1, 1, 1}).I(3).U64(77).I(1200).Text("me"); }

    CLoopbackGameServer m_server;
};
} // namespace

TEST_F(ArenaRoadTest, FromTheLeagueRankingThroughTheRaceBackToTheRanking)
{
    // The ranking of the player's arena (219 with arena 0, page 0).
    Arena().m_nArenaPoint = 1200;
    ASSERT_TRUE(Arena().GetArenaRank());
    ASSERT_TRUE(WaitForRequest(219));
    EXPECT_EQ(Bytes(Body().Ints({ARENA, 0})), Requests(219)[0]);
    ASSERT_TRUE(Reply(30188, RankPage(), EUIType_ArenaLeagueRankUI));

    // The race button checks the entry and asks for helpers.
    Tap(Ctrl(EUIType_ArenaLeagueRankUI, 5114));
    ASSERT_TRUE(WaitForRequest(127));
    EXPECT_EQ(ARENA, Arena().m_nArenaId);
    EXPECT_EQ(STAGE, Friends().GetFuBenId());
    ASSERT_TRUE(Reply(30089, Body().I(0), EUIType_FriendHelpFightUI));
    // Without a helper the choice opens the confirmation; start sends 208.
    Tap(Ctrl(EUIType_FriendHelpFightUI, 4662));
    ASSERT_TRUE(m_pUI->IsVisible(EUIType_ArenaConfirmUI));
    Tap(Ctrl(EUIType_ArenaConfirmUI, 259));
    ASSERT_TRUE(WaitForRequest(208));
    EXPECT_EQ(Bytes(Body().I(ARENA)), Requests(208)[0]);

    // 30177 shows the participants, the player first; continue sends 212.
    Body field;
    field.I(ARENA).I(1);
    for (int i = 0; i < 9; ++i)
    {
        field.Text("p" + std::to_string(i)).I(30 + i).Ints({CARD, 10, 2});
        for (int c = 1; c < 5; ++c)
            field.Ints({0, 0, 0});
        field.Ints({4 + (i % 3), 800 + 100 * i, 3});
    }
    ASSERT_TRUE(Reply(30177, field, EUIType_ArenaParticipantUI));
    auto* pParticipants = m_pUI->FindUI<CArenaParticipantUI>(EUIType_ArenaParticipantUI);
    ASSERT_TRUE(PumpUntil([&] { return pParticipants->GetRow(9)->GetRootWidget()->isVisible(); }));
    EXPECT_EQ("me", TextOf(pParticipants->GetRow(0)->GetRootWidget()->getWidgetChildByTag(70)));
    Tap(Ctrl(EUIType_ArenaParticipantUI, 65));
    ASSERT_TRUE(WaitForRequest(212));
    EXPECT_EQ(Bytes(Body().Ints({ARENA, 3})), Requests(212)[0]);

    // The one-round fight: each question replays the others, the round's end stores the
    // player's record and opens the ranking over the fight.
    Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, STAGE);
    CBattleHelper* pFight = CPlayer::m_pInstance->GetBattleHelper();
    pFight->SetRoundCount(1);
    pFight->SetRoundIndex(0);
    m_pUI->ShowPanelDirect(EUIType_ArenaParticipantAnswerUI);
    auto* pAnswers = m_pUI->FindUI<CArenaParticipantAnswerUI>(EUIType_ArenaParticipantAnswerUI);
    Arena().CreateArenaAnswerEffect();
    EXPECT_EQ(9, pAnswers->GetSlideCount());
    Arena().SetIsAnswered(true);
    Arena().UpdateArenaAnswer(0, 5, 1230, 4);
    m_pUI->ShowPanelDirect(EUIType_ArenaRoundRankUI);
    auto* pRank = m_pUI->FindUI<CArenaRoundRankUI>(EUIType_ArenaRoundRankUI);
    EXPECT_TRUE(Ctrl(EUIType_ArenaRoundRankUI, 204)->isVisible());
    EXPECT_EQ("1/1", TextOf(Ctrl(EUIType_ArenaRoundRankUI, 987)));
    // Four answers of p0, p3 and p6, then five in less time of p1 and p4, before the player.
    EXPECT_EQ(5, pRank->GetMyPos());
    Tap(Ctrl(EUIType_ArenaRoundRankUI, 203));
    ASSERT_TRUE(WaitForRequest(209));
    const Bytes exam = Body().Ints({10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000});
    EXPECT_EQ(Bytes(Body().Ints({0, 0, 1, 5, 1230, 4}).Add(exam).U64(0).I(0).Ints({0, 0, 0, 0, 0})),
              Requests(209)[0]);

    // 30180 opens the result screen; its continue (arena changed) opens the promotion screen.
    Body result;
    result.Ints({ARENA, ARENA + 1, ARENA, 3, 5, 4, 1, 30, 3, 1230, 0, 45}).U64(0).Ints({0, 300, 0, 20, 0});
    result.Ints({STAGE, 3, 1, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(Reply(30180, result, EUIType_FightOverUI));
    EXPECT_EQ(ARENA + 1, Arena().m_nNewArenaId);
    EXPECT_EQ("+30", TextOf(Ctrl(EUIType_FightOverUI, 1105)->getWidgetChildByTag(1106)));
    Tap(Ctrl(EUIType_FightOverUI, 1337));
    EXPECT_EQ(EUIType_ArenaLeaguePromoteUI, m_pUI->GetCurPanel());
    EXPECT_FALSE(m_pUI->IsVisible(EUIType_FightOverUI));
    // Its confirm asks for the ranking (219), whose reply shows the ranking again.
    Tap(Ctrl(EUIType_ArenaLeaguePromoteUI, 1655));
    ASSERT_TRUE(WaitForRequest(219, 2));
    EXPECT_EQ(Bytes(Body().Ints({ARENA, 0})), Requests(219)[1]);
    ASSERT_TRUE(Reply(30188, RankPage(), EUIType_ArenaLeagueRankUI));
    EXPECT_EQ(EUIType_ArenaLeagueRankUI, m_pUI->GetCurPanel());
}
