#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "support/FightRoundFixture.h"
#include "support/WidgetTouch.h"

#include "UI/battle/FightOverUI.h"
#include "UI/framework/UIManager.h"
#include "tables/UIConfig.h"

#include "game/ClientStateMgr.h"
#include "quiz/AnswerStatistical.h"
#include "quiz/NewExamLogic.h"

namespace
{

using Bytes = CLoopbackGameServer::Bytes;

using testsupport::Body;

// A normal stage of three rounds fought headless from its 30022 to the result request: the
// test plays the quiz's part (the answers, their statistics and the exchanges), the fight
// flow does the rest.
class FightResultFlowTest : public testsupport::FightRoundTest
{
protected:
    // A monster that fells every hero with one blow.
    static constexpr int BRUTE_MOB = 902;

    void SetUp() override
    {
        FightRoundTest::SetUp();
        AddCard(BRUTE_MOB, 0, CCardParam::CARD_KIND_MONSTER, 5000.0f, 5000.0f, 2)->SetSkill1(201);
        Player().GetNewExamLogic()->InitExamParam(3, 4);
    }

    // One answer of the quiz (its question recorded right or wrong), then its exchange to the
    // end; false when the exchange did not end.
    bool AnswerAndWait(int nQuestion, bool bRight, const std::vector<int>& vHeroes)
    {
        CGameLogicMgr::m_pInstance->GetAnswerStatistical()->PushStatisticalParam(nQuestion, bRight);
        const int nDone = Flow().GetFinishedExchangeCount();
        Answer(vHeroes);
        return RunUntil([&] { return Flow().GetFinishedExchangeCount() > nDone; }, 6.0f);
    }

    // The body of the first frame of the request, once it came.
    Bytes RequestBody(unsigned nMsgId)
    {
        for (int nTry = 0; nTry < 300; ++nTry)
        {
            for (const CLoopbackGameServer::SFrame& frame : m_server.GetFrames())
                if (frame.nMsgId == nMsgId)
                    return frame.body;
            m_server.WaitForFrames(m_server.GetFrameCount() + 1, 10);
        }
        return Bytes();
    }

    bool Sent(unsigned nMsgId) const
    {
        for (const CLoopbackGameServer::SFrame& frame : m_server.GetFrames())
            if (frame.nMsgId == nMsgId)
                return true;
        return false;
    }

    static Bytes Exam()
    {
        Body exam;
        for (int nClass = 1; nClass <= 8; ++nClass)
            exam.I(nClass == 3 ? 4 : CNewExamLogic::NO_EXAM);
        return exam;
    }

    static Bytes Join(const std::vector<Bytes>& vParts)
    {
        Bytes all;
        for (const Bytes& part : vParts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }
};

} // namespace

TEST_F(FightResultFlowTest, ThreeRoundsWonSendTheVictory)
{
    Deliver(30022, BattleParamBody(STAGE, 3, {{{THUNDER_MOB, 1}}, {{FIRE_MOB, 1}}, {{THUNDER_MOB, 1}}},
                                   {{WATER_HERO, 1}, {FIRE_HERO, 2}}));
    ASSERT_EQ(EClientState_Fight, State());
    RunFor(0.1f);

    // Each round's only monster falls to the two heroes in one exchange; its cached death
    // has no effect, so the round ends with the exchange and the next round's monster is in.
    for (int nRound = 0; nRound < 3; ++nRound)
    {
        SCOPED_TRACE(nRound);
        EXPECT_EQ(nRound, Fight().GetRoundIndex());
        ASSERT_TRUE(Flow().IsMobLive(7));
        ASSERT_TRUE(AnswerAndWait(700 + nRound, true, {1, 2}));
        // The next round is in at once; after the last one the victory follows.
        EXPECT_EQ(std::min(nRound + 1, 2), Fight().GetRoundIndex());
        EXPECT_EQ(nRound < 2, Flow().IsMobLive(7));
        EXPECT_FALSE(Sent(59));
    }
    // The last round won: the victory effect, then the main screen and the victory request.
    EXPECT_EQ(2, Fight().GetRoundIndex());
    ASSERT_TRUE(RunUntil([&] { return State() == EClientState_Main; }, 2.0f));
    EXPECT_EQ(0, Flow().GetVictoryEffectId());
    const Bytes stats = Body().I(3).I(700).I(1).I(1).I(701).I(1).I(1).I(702).I(1).I(1);
    const Bytes tools = Body().I(0).I(0).I(0).I(0).I(0);
    EXPECT_EQ(Join({Body().I(3), Exam(), Body().U64(0), stats, tools}), RequestBody(59));
    EXPECT_FALSE(Sent(60));
}

TEST_F(FightResultFlowTest, HeroesFallingInTheSecondRoundSendTheFailure)
{
    Deliver(30022, BattleParamBody(STAGE, 3, {{{FIRE_MOB, 1}}, {{BRUTE_MOB, 1}}, {{THUNDER_MOB, 1}}},
                                   {{WATER_HERO, 1}, {FIRE_HERO, 2}}));
    RunFor(0.1f);
    ASSERT_TRUE(AnswerAndWait(800, true, {1, 2}));
    ASSERT_EQ(1, Fight().GetRoundIndex());

    // A wrong answer: no hero strikes, the brute fells both. The failure effect (no row, so
    // it ends at once) ends the fight before the brute's attack has played out: what is
    // left of the exchange stops with it.
    CGameLogicMgr::m_pInstance->GetAnswerStatistical()->PushStatisticalParam(801, false);
    Answer({});
    ASSERT_TRUE(RunUntil([&] { return State() == EClientState_Main; }, 6.0f));
    EXPECT_EQ(0, Flow().GetPlayerLiveCount());
    EXPECT_TRUE(Flow().IsBattleFailed());
    EXPECT_EQ(0, Flow().GetFailedEffectId());
    EXPECT_TRUE(Flow().GetAttackEvents().empty());
    EXPECT_TRUE(Flow().GetBattleDataList().empty());
    RunFor(1.0f);
    const Bytes stats = Body().I(2).I(800).I(1).I(1).I(801).I(0).I(1);
    const Bytes tools = Body().I(0).I(0).I(0).I(0).I(0);
    EXPECT_EQ(Join({Exam(), stats, tools}), RequestBody(60));
    EXPECT_FALSE(Sent(59));

    // 30024 opens the result screen on its own layout with the line-up's rows and nothing won.
    CUIConfig* pResult = AddRecord<CUIConfig>(TABLE_UI_CONFIG, EUIType_FightOverUI);
    pResult->SetName("FightOverUI");
    pResult->SetOrder(5);
    Player().GetBattleQueue()->SetBattleCardParam(
        2, Player().GetCardContainer()->GetCardDataByItemID(FIRE_HERO));
    Deliver(30024, Body().Ints({120, 30}));
    auto* pOver = CUIManager::m_pInstance->FindUI<CFightOverUI>(EUIType_FightOverUI);
    ASSERT_NE(nullptr, pOver);
    EXPECT_TRUE(CUIManager::m_pInstance->IsVisible(EUIType_FightOverUI));
    EXPECT_TRUE(pOver->IsDone());
    EXPECT_FALSE(Numbers().GetLastFightWon());
    RunFor(1.0f);
    engine::Widget* pRoot = pOver->GetRootWidget();
    // The two heroes of the fight's line-up fill rows 1 and 2.
    for (int nRow : {1827, 1828, 1829})
        EXPECT_EQ(nRow != 1829, engine::Widget::seekWidgetByTag(pRoot, nRow)->isVisible()) << nRow;
    EXPECT_EQ("Lv:1", testsupport::WidgetText(engine::Widget::seekWidgetByTag(pRoot, 1050)));
    EXPECT_EQ("exp+0", testsupport::WidgetText(engine::Widget::seekWidgetByTag(pRoot, 1053)));
    EXPECT_EQ("0", testsupport::WidgetText(engine::Widget::seekWidgetByTag(pRoot, 11)));
}
