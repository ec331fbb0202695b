#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "support/FightExchangeFixture.h"
#include "support/FightRoundFixture.h"
#include "support/WidgetTouch.h"

#include "engine/Layout.h"
#include "engine/Text.h"
#include "engine/Widget.h"

#include "UI/battle/DialogueUI.h"
#include "UI/battle/StandUI.h"
#include "UI/cards/CardUI.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/SceneMgr.h"
#include "core/MsgParam.h"
#include "game/ClientStateMgr.h"
#include "game/Player.h"
#include "player/DynamicData.h"
#include "quiz/BossAnswerTalentLogic.h"
#include "tables/AnswerTextData.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/HeroAppearData.h"
#include "tables/Question.h"
#include "tables/UIConfig.h"

namespace
{

using testsupport::FightRoundTest;

// Events start on the event manager's next tick; one frame is 1/60 s.
const float SLACK = 0.04f;

std::string TextOf(CStandUI* pStand, int nParent, int nTag)
{
    engine::Widget* pRoot = pStand->GetRootWidget();
    engine::Widget* pParent = nParent != 0 ? pRoot->getWidgetChildByTag(nParent) : pRoot;
    engine::Text* pText =
        pParent != nullptr ? dynamic_cast<engine::Text*>(pParent->getWidgetChildByTag(nTag)) : nullptr;
    return pText != nullptr ? pText->getString() : "(none)";
}

} // namespace

TEST_F(FightRoundTest, ABattleParameterReplyEntersTheFight)
{
    // Without the current stage's record no fight starts.
    Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, 999);
    Flow().FightProcess();
    EXPECT_NE(EClientState_Fight, CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState());
    EXPECT_EQ(nullptr, Stand());

    DeliverBattleParam();

    EXPECT_EQ(EClientState_Fight, CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState());
    CStandUI* pStand = Stand();
    ASSERT_NE(nullptr, pStand);
    EXPECT_TRUE(pStand->GetVisible());
    CDialogueUI* pDialogue = CUIManager::m_pInstance->FindUI<CDialogueUI>(EUIType_DialogueUI);
    ASSERT_NE(nullptr, pDialogue);
    EXPECT_TRUE(pDialogue->GetVisible());
    // The overlay counts towards round 0's rate of the stage's round list.
    EXPECT_EQ(100, pDialogue->GetShowProgress());
    EXPECT_EQ(STAGE_MAP, CSceneMgr::m_pInstance->GetSceneId());
    EXPECT_EQ(1, CSceneMgr::m_pInstance->GetBackGroundState());

    // The fight's own cards of round 0, all alive.
    for (int nSlot : {1, 2})
        EXPECT_TRUE(Flow().IsPlayerLive(nSlot)) << nSlot;
    for (int nSlot : {7, 8})
        EXPECT_TRUE(Flow().IsMobLive(nSlot)) << nSlot;
    EXPECT_EQ(800, Hp(1));
    EXPECT_EQ(500, Hp(7));
    // The heroes stand by the layout of two cards, each with its head widget on its panel.
    for (int nSlot : {1, 2})
    {
        engine::Widget* pPanel = pStand->GetCardPanel(nSlot);
        EXPECT_FLOAT_EQ(50.0f + 100.0f * static_cast<float>(nSlot - 1), pPanel->getPositionX()) << nSlot;
        EXPECT_FLOAT_EQ(0.8f, pPanel->getScale()) << nSlot;
        ASSERT_NE(nullptr, pStand->FindCardInfo(nSlot)) << nSlot;
        EXPECT_EQ(pPanel, pStand->FindCardInfo(nSlot)->GetRoot()->getParent()) << nSlot;
    }
    EXPECT_EQ(nullptr, pStand->FindCardInfo(7));
    // Closing the scene puts the hero container back where the heroes were placed.
    engine::Widget* pHeroes = pStand->GetUI();
    const engine::Vec2 ptHome = pHeroes->getPosition();
    pHeroes->setPosition(engine::Vec2(ptHome.x, ptHome.y - 50.0f));
    pStand->CloseStandUI();
    EXPECT_FLOAT_EQ(ptHome.y, pHeroes->getPositionY());
    pStand->OpenStandUI();
    EXPECT_EQ(0, Fight().GetExchangeCount());

    EXPECT_EQ("0/10", TextOf(pStand, 0, CStandUI::TAG_ROUND_TEXT));
    for (int nTag : {CStandUI::TAG_CARD_DROP, CStandUI::TAG_ITEM_DROP, CStandUI::TAG_MONEY_DROP})
        EXPECT_EQ("0", TextOf(pStand, CStandUI::TAG_DROP_PANEL, nTag)) << nTag;
    engine::Widget* pDrops = pStand->GetRootWidget()->getWidgetChildByTag(CStandUI::TAG_DROP_PANEL);
    EXPECT_TRUE(pDrops->getWidgetChildByTag(CStandUI::TAG_EXIT_BTN)->isVisible());
    EXPECT_FALSE(pDrops->getWidgetChildByTag(CStandUI::TAG_PVP)->isVisible());
    EXPECT_FALSE(pStand->GetRootWidget()->getWidgetChildByTag(CStandUI::TAG_ACTIVITY_PANEL)->isVisible());
    EXPECT_EQ(0, pStand->GetAngerShown());

    // A normal stage tells the scripts the fight has started.
    std::vector<std::string> vScripts;
    for (const CMsgParam& param : Posts("Exe_LuaFunction"))
        vScripts.push_back(param.GetString());
    EXPECT_NE(vScripts.end(), std::find(vScripts.begin(), vScripts.end(), "Fight_Start"));
}

// What one exchange must show: the attack events as they start (time, caster, skill), the
// words as they show (time, text) and each bar's last value.
struct SExpected
{
    std::vector<std::tuple<float, int, int>> vEvents;
    std::vector<std::pair<float, std::string>> vWords;
    std::map<int, int> mapBars;
    float fEnd;
};

void ExpectExchange(const SExpected& expected, const std::vector<FightRoundTest::SEventStart>& vEvents,
                    const std::vector<FightRoundTest::SWord>& vWords,
                    const std::map<int, std::vector<FightRoundTest::SBarStep>>& mapBars, float fEnd)
{
    ASSERT_EQ(expected.vEvents.size(), vEvents.size());
    for (std::size_t i = 0; i < vEvents.size(); ++i)
    {
        EXPECT_NEAR(std::get<0>(expected.vEvents[i]), vEvents[i].fTime, SLACK) << "event " << i;
        EXPECT_EQ(std::get<1>(expected.vEvents[i]), vEvents[i].nCaster) << "event " << i;
        EXPECT_EQ(std::get<2>(expected.vEvents[i]), vEvents[i].nSkill) << "event " << i;
    }
    ASSERT_EQ(expected.vWords.size(), vWords.size());
    for (std::size_t i = 0; i < vWords.size(); ++i)
    {
        EXPECT_NEAR(expected.vWords[i].first, vWords[i].fTime, SLACK) << "word " << i;
        EXPECT_EQ(expected.vWords[i].second, vWords[i].strText) << "word " << i;
    }
    for (const auto& bar : expected.mapBars)
    {
        auto it = mapBars.find(bar.first);
        ASSERT_NE(mapBars.end(), it) << "bar " << bar.first;
        EXPECT_EQ(bar.second, it->second.back().nPercent) << "bar " << bar.first;
    }
    EXPECT_EQ(expected.mapBars.size(), mapBars.size());
    EXPECT_NEAR(expected.fEnd, fEnd, SLACK);
}

TEST_F(FightRoundTest, RoundZeroFromTheReplyToTheLastEnemysDeath)
{
    DeliverBattleParam();
    RunFor(0.1f);
    const engine::Vec2 ptHome = Stand()->GetCardPanel(1)->getPosition();

    // Both heroes answer: the water hero hits both monsters at 0.2 s, the fire hero starts at
    // the first one's next hit (0.5 s) and kills the thunder monster it restrains at 0.7 s.
    // The fire monster strikes back only once the fire hero's attack has ended (1.7 s) and the
    // heroes have moved back (0.4 s); the exchange ends with its last word (0.67 s long).
    Answer({1, 2});
    ASSERT_TRUE(RunUntil([&] { return Flow().GetFinishedExchangeCount() == 1; }, 5.0f));
    ExpectExchange({{{0.0f, 1, 102}, {0.5f, 2, 101}, {2.1f, 8, 201}},
                    {{0.2f, "200"}, {0.2f, "200"}, {0.7f, "300"}, {2.2f, "150"}, {2.2f, "150"}},
                    {{1, 81}, {2, 85}, {7, 0}, {8, 20}},
                    2.9f},
                   m_vEventStarts, m_vWords, m_mapBarSteps, m_fNow - m_fAnswer);
    EXPECT_EQ(650, Hp(1));
    EXPECT_EQ(850, Hp(2));
    EXPECT_EQ(0, Hp(7));
    EXPECT_EQ(50, Hp(8));
    EXPECT_FALSE(Flow().IsMobLive(7));
    EXPECT_FALSE(Flow().HasDieEffectCache());
    EXPECT_EQ(1, Fight().GetMonsterDiePosSize());
    EXPECT_FLOAT_EQ(ptHome.y, Stand()->GetCardPanel(1)->getPosition().y);
    EXPECT_EQ(1, CSceneMgr::m_pInstance->GetBackGroundState());
    EXPECT_EQ(1, Stand()->GetMobStandInfo());
    EXPECT_TRUE(Flow().GetBattleDataList().empty());
    EXPECT_EQ(0, Flow().GetGroupCount());
    RunFor(0.5f);

    // The water hero kills the last monster at 0.2 s: its death goes into the die-effect
    // cache instead of being staged; the fire hero's blow lands on the corpse at 0.7 s and
    // the exchange ends with its back wait.
    Answer({1, 2});
    ASSERT_TRUE(RunUntil([&] { return Flow().GetFinishedExchangeCount() == 2; }, 5.0f));
    ExpectExchange({{{0.0f, 1, 102}, {0.5f, 2, 101}}, {{0.2f, "200"}, {0.7f, "300"}}, {{8, 0}}, 1.7f},
                   m_vEventStarts, m_vWords, m_mapBarSteps, m_fNow - m_fAnswer);
    EXPECT_EQ(0, Hp(8));
    EXPECT_EQ(650, Hp(1));
    EXPECT_EQ(850, Hp(2));
    EXPECT_EQ(0, Flow().GetMobLiveCount());
    EXPECT_EQ(2, Flow().GetPlayerLiveCount());
    ASSERT_TRUE(Flow().HasDieEffectCache());
    EXPECT_EQ(8, Flow().GetDieEffectCachePos());
    // The last blow on the corpse is the one its death is staged with.
    EXPECT_EQ(101, Flow().GetDieEffectCacheSkill());
    EXPECT_EQ(2, Fight().GetMonsterDiePosSize());
    EXPECT_TRUE(Flow().GetAttackEvents().empty());
}

TEST_F(FightRoundTest, EachStageKindStartsItsOwnWay)
{
    CUIConfig* pArena = AddRecord<CUIConfig>(TABLE_UI_CONFIG, EUIType_ArenaParticipantAnswerUI);
    pArena->SetName("AnswerUI");
    pArena->SetOrder(4);
    CFubenBase* pActivity = AddStage(102);
    pActivity->SetSceneType(CPlayer::FUBEN_TYPE_ACTIVITY);
    pActivity->SetActivityType(2);
    pActivity->SetAnswerTime(90.0f);
    AddStage(103)->SetSceneType(CPlayer::FUBEN_TYPE_ARENA);
    AddStage(104)->SetSceneType(3);
    struct SCase
    {
        int nStage;
        bool bScriptsTold;
        bool bActivity;
        bool bArenaAnswers;
    };
    const SCase cases[] = {{STAGE, true, false, false},
                           {102, false, true, false},
                           {103, false, false, true},
                           {104, false, false, false}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nStage);
        const std::size_t nScripts = Posts("Exe_LuaFunction").size();
        Deliver(30022, BattleParamBody(c.nStage, 1, {{{THUNDER_MOB, 1}}}, {{WATER_HERO, 1}}));
        bool bTold = false;
        for (std::size_t i = nScripts; i < Posts("Exe_LuaFunction").size(); ++i)
            bTold = bTold || Posts("Exe_LuaFunction")[i].GetString() == "Fight_Start";
        EXPECT_EQ(c.bScriptsTold, bTold);
        CStandUI* pStand = Stand();
        ASSERT_NE(nullptr, pStand);
        EXPECT_EQ(c.bActivity ? 1 : 0, pStand->GetActivityFight());
        EXPECT_FLOAT_EQ(c.bActivity ? 90.0f : 0.0f, pStand->GetActivityTime());
        EXPECT_EQ(c.bActivity,
                  pStand->GetRootWidget()->getWidgetChildByTag(CStandUI::TAG_ACTIVITY_PANEL)->isVisible());
        EXPECT_EQ(c.bArenaAnswers, CUIManager::m_pInstance->IsVisible(EUIType_ArenaParticipantAnswerUI));
        // The next case starts without the arena panel and the activity mark.
        CUIManager::m_pInstance->HidePanelDirect(EUIType_ArenaParticipantAnswerUI);
        pStand->SetActivityFight(0);
    }
}

TEST_F(FightRoundTest, TheFightStartRollsTheBeadClassesAndAnExchangeReRollsTheUsedOne)
{
    CTableDataMgr::m_pInstance->GetData<CFubenBase>(TABLE_FUBEN_BASE, STAGE)
        ->SetAnswerTypes({25, 25, 25, 25, 0, 0, 0, 0});
    DeliverBattleParam();
    CAnswerRandMgr* pRand = CGameLogicMgr::m_pInstance->GetAnswerRandMgr();
    const std::vector<int> vStart = pRand->GetQuestionClasses();
    ASSERT_EQ(4u, vStart.size());
    EXPECT_EQ((std::set<int>{1, 2, 3, 4}), std::set<int>(vStart.begin(), vStart.end()));
    RunFor(0.1f);

    // The second bead was used; a boss forcing class 8 shows that only it was rolled again.
    CUIManager::m_pInstance->FindUI<CAnswerUI>(EUIType_AnswerUI)->SetChosenBeadIndex(1);
    CGameLogicMgr::m_pInstance->GetBossAnswerTalentLogic()->SetForcedQuestionClass(8);
    Answer({1});
    ASSERT_TRUE(RunUntil([&] { return Flow().GetFinishedExchangeCount() == 1; }, 5.0f));
    EXPECT_EQ((std::vector<int>{vStart[0], 8, vStart[2], vStart[3]}), pRand->GetQuestionClasses());
}

// One exchange from the overlay's hand-over on, driven by touches and the director alone:
// the heroes come in, the beads move in, the fight-begin effect opens the choice, a bead's
// question shows at once and its options after the configured pause, a right touch within
// the perfect window is perfect and fought once; a wrong answer and a time-out follow.
using testsupport::FightExchangeTest;

// A player quicker than the fight-begin effect: taps on the beads while they move in and
// while the effect plays choose nothing, and once a bead is chosen no tap reaches the beads
// again until the exchange has been fought.
TEST_F(FightExchangeTest, BeadsTakeTouchesOnlyWhileTheChoiceIsOpen)
{
    SetUpQuiz();
    DeliverBattleParam();
    CAnswerUI* pAnswer = CUIManager::m_pInstance->FindUI<CAnswerUI>(EUIType_AnswerUI);
    ASSERT_NE(nullptr, pAnswer);
    CUIManager::m_pInstance->ShowPanelDirect(EUIType_AnswerUI);
    // The overlay's hand-over shows the main panel, so that touches reach the beads.
    pAnswer->SetAnswerMainPanelVisible(true);
    pAnswer->AppearBossEffectCallBack(0);
    engine::Widget* pBead = Main(pAnswer)->getWidgetChildByTag(CAnswerUI::TAG_BEAD_FIRST);
    int nEarlyTaps = 0;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            // The beads show from the start of their move-in.
            if (!pBead->isVisible())
                return false;
            if (pAnswer->IsPropBeadWidgetTouchEnabled())
                return true;
            testsupport::TapWidget(pBead);
            ++nEarlyTaps;
            return false;
        },
        5.0f));
    EXPECT_GT(nEarlyTaps, 0);
    EXPECT_EQ(-1, pAnswer->GetChosenBeadIndex());
    EXPECT_EQ(0, Fight().GetExchangeCount());
    ASSERT_TRUE(pAnswer->IsBeadChoiceOpen());

    testsupport::TapWidget(pBead);
    EXPECT_EQ(0, pAnswer->GetChosenBeadIndex());
    EXPECT_EQ(1, Fight().GetExchangeCount());
    bool bReopened = false;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            bReopened = bReopened || pAnswer->IsPropBeadWidgetTouchEnabled();
            return Flow().GetFinishedExchangeCount() == 1;
        },
        40.0f));
    EXPECT_FALSE(bReopened);
    EXPECT_TRUE(WaitForChoice(pAnswer));
}

TEST_F(FightExchangeTest, ExchangesDrivenByTouchesAnswerRightWrongAndTimeOut)
{
    SetUpQuiz();
    DeliverBattleParam();
    CAnswerUI* pAnswer = CUIManager::m_pInstance->FindUI<CAnswerUI>(EUIType_AnswerUI);
    ASSERT_NE(nullptr, pAnswer);
    CUIManager::m_pInstance->ShowPanelDirect(EUIType_AnswerUI);
    pAnswer->AppearBossEffectCallBack(0);
    // A second hand-over in the same round walks nobody in again.
    pAnswer->AppearBossEffectCallBack(0);
    ASSERT_TRUE(RunUntil(
        [&] { return pAnswer->IsPropBeadWidgetTouchEnabled() && pAnswer->IsBeadChoiceOpen(); }, 5.0f));
    engine::Widget* pMain = pAnswer->GetRootWidget()->getWidgetChildByTag(CAnswerUI::TAG_MAIN_PANEL);
    engine::Widget* pBead = pMain->getWidgetChildByTag(CAnswerUI::TAG_BEAD_FIRST);
    ASSERT_TRUE(pBead->isVisible());

    pAnswer->OnBeadTouch(0, engine::TOUCH_EVENT_BEGAN);
    EXPECT_EQ(1, Fight().GetExchangeCount());
    pAnswer->OnBeadTouch(0, engine::TOUCH_EVENT_ENDED);
    const SQuestion& question = pAnswer->GetCurQuestion();
    ASSERT_GT(question.m_nQuestionId, 40);
    engine::Widget* pTopic = pAnswer->GetRootWidget()
                                 ->getWidgetChildByTag(CAnswerUI::TAG_TOPIC_HOLDER)
                                 ->getWidgetChildByTag(CAnswerUI::TAG_TOPIC_PANEL);
    EXPECT_TRUE(pTopic->getWidgetChildByTag(CAnswerUI::TAG_QUESTION_TEXT)->isVisible());
    EXPECT_FALSE(pMain->getWidgetChildByTag(CAnswerUI::TAG_TEXT_OPTION_FIRST)->isVisible());
    RunFor(0.7f);
    EXPECT_TRUE(pMain->getWidgetChildByTag(CAnswerUI::TAG_TEXT_OPTION_FIRST)->isVisible());
    ASSERT_TRUE(pAnswer->IsCanAnswer());

    const int nRight = pAnswer->GetRightAnswerPos();
    ASSERT_GE(nRight, 0);
    pAnswer->ChoseTextOrViewAnswer(pMain->getWidgetChildByTag(CAnswerUI::TAG_TEXT_OPTION_FIRST + nRight),
                                   nRight, 0);
    EXPECT_EQ(CAnswerUI::ANSWER_PERFECT, pAnswer->GetAnswerState());
    ASSERT_TRUE(RunUntil([&] { return Flow().GetFinishedExchangeCount() == 1; }, 10.0f));
    // The chosen bead's heroes struck, in slot order, and the enemies were hurt.
    ASSERT_GE(m_vEventStarts.size(), 2u);
    EXPECT_EQ(1, m_vEventStarts[0].nCaster);
    EXPECT_EQ(2, m_vEventStarts[1].nCaster);
    EXPECT_LT(Hp(7) + Hp(8), 750);
    EXPECT_TRUE(pAnswer->IsHandOverDone());
    EXPECT_EQ(1, pAnswer->GetConAnswerNum());

    // The next exchange opens at the end of the beads' move-in; a wrong answer lets only the
    // monsters strike and resets the combo.
    ASSERT_TRUE(RunUntil(
        [&] { return pAnswer->IsPropBeadWidgetTouchEnabled() && pAnswer->IsBeadChoiceOpen(); }, 5.0f));
    const int nHeroHp = Hp(1) + Hp(2);
    const int nMobHp = Hp(7) + Hp(8);
    pAnswer->OnBeadTouch(1, engine::TOUCH_EVENT_BEGAN);
    pAnswer->OnBeadTouch(1, engine::TOUCH_EVENT_ENDED);
    RunFor(0.7f);
    ASSERT_TRUE(pAnswer->IsCanAnswer());
    const int nWrong = (pAnswer->GetRightAnswerPos() + 1) % 4;
    pAnswer->ChoseTextOrViewAnswer(pMain->getWidgetChildByTag(CAnswerUI::TAG_TEXT_OPTION_FIRST + nWrong),
                                   nWrong, 0);
    EXPECT_EQ(CAnswerUI::ANSWER_WRONG, pAnswer->GetAnswerState());
    EXPECT_EQ(0, pAnswer->GetConAnswerNum());
    ASSERT_TRUE(RunUntil([&] { return Flow().GetFinishedExchangeCount() == 2; }, 10.0f));
    EXPECT_EQ(nMobHp, Hp(7) + Hp(8));
    EXPECT_LT(Hp(1) + Hp(2), nHeroHp);

    // A question left alone times out after the limit and counts as wrong.
    ASSERT_TRUE(RunUntil(
        [&] { return pAnswer->IsPropBeadWidgetTouchEnabled() && pAnswer->IsBeadChoiceOpen(); }, 5.0f));
    pAnswer->OnBeadTouch(2, engine::TOUCH_EVENT_BEGAN);
    pAnswer->OnBeadTouch(2, engine::TOUCH_EVENT_ENDED);
    const float fTimeBefore = pAnswer->GetAnswerTime();
    ASSERT_TRUE(RunUntil([&] { return Flow().GetFinishedExchangeCount() == 3; }, 40.0f));
    EXPECT_EQ(CAnswerUI::ANSWER_WRONG, pAnswer->GetAnswerState());
    EXPECT_FLOAT_EQ(fTimeBefore + 30.0f, pAnswer->GetAnswerTime());
    EXPECT_EQ(3, Fight().GetAnswerCount());
}

TEST_F(FightExchangeTest, RightAnswersUntilTheLastEnemyDiesSendTheFightsExamAndStatistics)
{
    SetUpQuiz();
    CNewExamLogic* pExam = CPlayer::m_pInstance->GetNewExamLogic();
    pExam->InitExamParam(6, 3);
    pExam->InitExamParam(8, 18);
    CAnswerUI* pAnswer = EnterAndHandOver();
    ASSERT_NE(nullptr, pAnswer);
    std::map<int, std::pair<int, int>> mapStats; // question id -> (right, answers)
    auto answer = [&](int nBead, bool bRight)
    {
        ASSERT_TRUE(WaitForChoice(pAnswer));
        const int nFinished = Flow().GetFinishedExchangeCount();
        ASSERT_TRUE(AnswerBead(pAnswer, nBead, bRight));
        std::pair<int, int>& stats = mapStats[pAnswer->GetCurQuestion().m_nQuestionId];
        stats.first += bRight ? 1 : 0;
        ++stats.second;
        ASSERT_TRUE(RunUntil(
            [&] { return Flow().GetFinishedExchangeCount() > nFinished || Flow().GetMobLiveCount() == 0; },
            10.0f));
    };

    answer(0, false);
    for (int nBead = 1; Flow().GetMobLiveCount() > 0 && nBead < 8; ++nBead)
    {
        SCOPED_TRACE(nBead);
        answer(nBead % CAnswerUI::BEAD_COUNT, true);
        if (HasFatalFailure())
            return;
    }
    ASSERT_EQ(0, Flow().GetMobLiveCount());
    const int nExchanges = Fight().GetExchangeCount();
    ASSERT_FALSE(mapStats.empty());

    const std::vector<unsigned char> body = RunUntilRequest(59, 20.0f);
    ASSERT_FALSE(body.empty());
    testsupport::Body expected;
    expected.I(nExchanges).Ints({10000, 10000, 10000, 10000, 10000, 3, 10000, 18}).U64(0);
    expected.I(static_cast<int>(mapStats.size()));
    for (const auto& entry : mapStats)
        expected.Ints({entry.first, entry.second.first, entry.second.second});
    expected.Ints({0, 0, 0, 0, 0});
    EXPECT_EQ(static_cast<testsupport::Body::Bytes>(expected), body);
}
