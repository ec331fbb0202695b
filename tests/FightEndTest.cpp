#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/BattleFixture.h"
#include "support/BattleSceneFixture.h"
#include "devserver/BodyBuilder.h"
#include "devserver/LoopbackGameServer.h"
#include "support/PromptFixture.h"

#include "engine/ArmatureDataManager.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Layout.h"
#include "engine/LoadingBar.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include "Net/NetLogic.h"
#include "UI/battle/DialogueUI.h"
#include "UI/battle/ExitFightPrompt.h"
#include "UI/battle/RelivePropmpt.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/MsgBoxYesNo.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerUI.h"
#include "arena/AnswerParam.h"
#include "arena/ArenaHelper.h"
#include "arena/FinalMgr.h"
#include "arena/TrialCom.h"
#include "battle/AttackEvent.h"
#include "battle/BattleSend.h"
#include "core/MsgParam.h"
#include "core/ObjectPoolMgr.h"
#include "game/ClientStateMgr.h"
#include "game/GameNetMgr.h"
#include "player/BattleQueue.h"
#include "player/DynamicData.h"
#include "quiz/AnswerStatistical.h"
#include "social/FriendHelper.h"
#include "tables/FubenBase.h"
#include "tables/SceneStandData.h"
#include "tables/SkillEffect.h"
#include "tables/SkillParam.h"

namespace
{

using Bytes = CLoopbackGameServer::Bytes;
using Server = CLoopbackGameServer;

// Stages of every kind.
const int STAGE_NORMAL = 101;
const int STAGE_ACTIVITY = 102;       // kind 4 with activity type 3
const int STAGE_PLAIN_ACTIVITY = 103; // kind 4 without an activity type
const int STAGE_ARENA = 105;
const int STAGE_FINAL = 106;
const int STAGE_PVP = 107;
const int STAGE_CRUSADE = 108;
const int EXCHANGE_LIMIT = 20;
const int SKILL_ID = 501;
const unsigned REQUEST_RELIVE = 90;

using testsupport::Body;

std::vector<std::string> g_vecCalls;

class CRecAnswerUI : public CAnswerUI
{
public:
    void ForceExitFight() override { g_vecCalls.push_back("answer force exit"); }
    void FinishRandTreaBoxContinue() override { g_vecCalls.push_back("answer box continue"); }
};

class CRecDialogueUI : public CDialogueUI
{
public:
    void TreaBoxFlow(int nStep) override { g_vecCalls.push_back("box " + std::to_string(nStep)); }
    void AswerFlow() override { g_vecCalls.push_back("answer flow"); }
    void ForceExit() override { g_vecCalls.push_back("overlay force exit"); }
};

// The screens the test puts in; panels shown and hidden are recorded (the wait panels
// apart) and nothing is created or released behind the test's back.
class CRecUIManager : public CUIManager
{
public:
    CUIBase* GetUI(EUIType eType) override
    {
        auto it = m_mapScreens.find(eType);
        return it != m_mapScreens.end() ? it->second : nullptr;
    }
    void ShowPanelDirect(EUIType eType) override { Record("show ", eType); }
    void HidePanelDirect(EUIType eType) override { Record("hide ", eType); }
    bool ReleaseUI(EUIType) override { return false; }
    CStandUI* CreateStandUI() override { return FindUI<CStandUI>(EUIType_StandUI); }
    CAnswerUI* CreateAnswerUI() override { return FindUI<CAnswerUI>(EUIType_AnswerUI); }
    CMainUI* CreateMainUI() override { return nullptr; }
    CArenaRoundRankUI* CreateArenaRoundRankUI() override { return nullptr; }
    CFinalContinueUI* CreateFinalContinueUI() override { return nullptr; }
    CArenaBattleCardUI* CreateArenaBattleCardUI() override { return nullptr; }

    std::map<EUIType, CUIBase*> m_mapScreens;

private:
    static void Record(const char* szWhat, EUIType eType)
    {
        if (eType != EUIType_LoadingUI && eType != EUIType_LoadFailUI)
            g_vecCalls.push_back(szWhat + std::to_string(eType));
    }
};

// A running director, the player's fight on tables of the test's own, a battle scene with
// its effect layer and eleven card panels, recording quiz panel and overlay, and the
// network against the loopback server. The game's managers tick every frame.
class FightEndTest : public testsupport::BattleTest
{
protected:
    void SetUp() override
    {
        m_pScene = testsupport::StartDirector();
        BattleTest::SetUp();
        g_vecCalls.clear();
        m_pUI = new CRecUIManager();
        CUIManager::m_pInstance = m_pUI;
        BuildScreens();
        FillStages();
        Listen("Exe_LuaFunction");

        CGameNetMgr::m_pInstance = new CGameNetMgr();
        ASSERT_TRUE(m_server.Start());
        CNetLogic* pNet = CGameNetMgr::m_pInstance->GetNetLogic();
        pNet->SetServerAddress(Server::GetAddress(), m_server.GetPort());
        pNet->SetConnectWaits(300, 100);
        pNet->SetPollInterval(1);
        ASSERT_TRUE(CGameNetMgr::m_pInstance->Init());

        engine::Director::getInstance()->getScheduler()->scheduleUpdate(
            this, 0, false,
            [](float dt)
            {
                if (CGameLogicMgr::m_pInstance != nullptr)
                    CGameLogicMgr::m_pInstance->FrameOnMove(dt);
            });
    }

    void TearDown() override
    {
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        CGameNetMgr::DestroyInstance();
        m_server.Stop();
        for (auto& entry : m_pUI->m_mapScreens)
            entry.second->release();
        m_pUI->m_mapScreens.clear();
        BattleTest::TearDown();
        engine::Director::destroyInstance();
        engine::ArmatureDataManager::destroyInstance();
    }

    void BuildScreens()
    {
        engine::Layout* pRoot = testsupport::BuildBattleSceneRoot(0.0f, false);
        m_pScene->addChild(pRoot);
        m_pStand = new CStandUI();
        m_pStand->InitUI(pRoot);
        m_pUI->m_mapScreens[EUIType_StandUI] = m_pStand;
        m_pUI->m_mapScreens[EUIType_AnswerUI] = new CRecAnswerUI();
        m_pUI->m_mapScreens[EUIType_DialogueUI] = new CRecDialogueUI();
    }

    void FillStages()
    {
        const std::vector<std::pair<int, int>> vStages = {
            {STAGE_NORMAL, 1}, {STAGE_ACTIVITY, 4}, {STAGE_PLAIN_ACTIVITY, 4}, {STAGE_ARENA, 5},
            {STAGE_FINAL, 6},  {STAGE_PVP, 7},      {STAGE_CRUSADE, 8}};
        for (const auto& stage : vStages)
        {
            CFubenBase* pStage = AddStage(stage.first);
            AddRecord<CSceneStandData>(TABLE_SCENE_STAND, stage.first);
            pStage->SetSceneType(stage.second);
            pStage->SetGradeMax(EXCHANGE_LIMIT);
            if (stage.first == STAGE_ACTIVITY)
                pStage->SetActivityType(3);
        }
    }

    // A fight of the stage in client state 3 (or 4), at the last round of three with one
    // live hero.
    void EnterFight(int nStage, EClientState eState = EClientState_Fight)
    {
        Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, nStage);
        Fight().SetRoundCount(3);
        Fight().SetRoundIndex(2);
        Fight().SetTotalHurt(4321);
        Fight().SetExchangeCount(0);
        Fight().ResetAILiveParam();
        Fight().AddHeroLiveParam(1);
        Flow().EnterScene();
        CGameLogicMgr::m_pInstance->GetClientStateMgr()->EnterState(eState);
        g_vecCalls.clear();
    }

    void AtExchangeLimit()
    {
        Fight().SetExchangeCount(EXCHANGE_LIMIT);
        Fight().AddAILiveParam(7);
    }

    EClientState State() const { return CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState(); }

    void Step(int nFrames = 1)
    {
        for (int i = 0; i < nFrames; ++i)
            engine::Director::getInstance()->step(1.0f / 60.0f);
    }

    // The requests the server read, link messages left out, once the expected number of
    // them came (or the time is up) and a moment later; the record starts again after.
    std::vector<unsigned> Requests(size_t nExpected)
    {
        std::vector<unsigned> vIds;
        for (int nWait = 0; nWait < 300 && vIds.size() < nExpected; ++nWait)
        {
            m_server.WaitForFrames(m_server.GetFrameCount() + 1, 10);
            vIds = RequestIds();
        }
        // Anything sent besides has time to arrive.
        m_server.WaitForFrames(m_server.GetFrameCount() + 1, 50);
        vIds = RequestIds();
        m_vLastFrames = m_server.GetFrames();
        m_server.ClearFrames();
        return vIds;
    }

    std::vector<unsigned> RequestIds() const
    {
        std::vector<unsigned> vIds;
        for (const Server::SFrame& frame : m_server.GetFrames())
            if (frame.nMsgId != 38)
                vIds.push_back(frame.nMsgId);
        return vIds;
    }

    Bytes BodyOf(unsigned nMsgId) const
    {
        for (const Server::SFrame& frame : m_vLastFrames)
            if (frame.nMsgId == nMsgId)
                return frame.body;
        return Bytes();
    }

    bool Called(const std::string& strCall) const
    {
        return std::find(g_vecCalls.begin(), g_vecCalls.end(), strCall) != g_vecCalls.end();
    }

    int FightEndPosts()
    {
        int n = 0;
        for (const CMsgParam& param : Posts("Exe_LuaFunction"))
            n += param.GetString() == "Fight_End" ? 1 : 0;
        return n;
    }

    engine::Scene* m_pScene = nullptr;
    CRecUIManager* m_pUI = nullptr;
    CStandUI* m_pStand = nullptr;
    Server m_server;
    std::vector<Server::SFrame> m_vLastFrames;
};

} // namespace

// Each stage kind reports its won and its lost fight with its own request once the victory
// or failure effect has ended; the tournament reports the result at once, and a won arena
// round only shows the round ranking.
TEST_F(FightEndTest, EachStageKindSendsItsResultRequest)
{
    struct SCase
    {
        const char* szName;
        int nStage;
        std::vector<unsigned> vVictory;
        EClientState eAfterVictory;
        std::vector<unsigned> vFailure;
        int nFailedCombin;
    };
    const SCase cases[] = {
        {"normal", STAGE_NORMAL, {59}, EClientState_Main, {60}, 122},
        {"timed activity", STAGE_ACTIVITY, {229}, EClientState_Main, {229}, 137},
        {"activity without a type", STAGE_PLAIN_ACTIVITY, {59}, EClientState_Main, {60}, 122},
        {"arena", STAGE_ARENA, {}, EClientState_Fight, {210}, 122},
        {"tournament", STAGE_FINAL, {216}, EClientState_Fight, {218}, 122},
        {"pvp", STAGE_PVP, {250}, EClientState_Main, {251}, 122},
        {"crusade", STAGE_CRUSADE, {282}, EClientState_Main, {283}, 122},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        EnterFight(c.nStage);
        Flow().FinishCurRoundFight();
        const bool bFinal = c.nStage == STAGE_FINAL;
        // The tournament has no victory effect.
        EXPECT_EQ(!bFinal, Flow().GetVictoryEffectId() > 0);
        EXPECT_EQ(!bFinal, !Flow().GetCanForceExit());
        Step(3);
        EXPECT_EQ(0, Flow().GetVictoryEffectId());
        EXPECT_EQ(c.eAfterVictory, State());
        EXPECT_EQ(c.vVictory, Requests(c.vVictory.size()));
        EXPECT_EQ(c.nStage == STAGE_ARENA, Called("show 90"));

        EnterFight(c.nStage);
        Flow().BattleFailedProc();
        EXPECT_EQ(c.nFailedCombin, Flow().GetFailedEffectCombinId());
        EXPECT_EQ(!bFinal, Flow().GetFailedEffectId() > 0);
        Step(3);
        EXPECT_EQ(0, Flow().GetFailedEffectId());
        EXPECT_EQ(bFinal ? EClientState_Fight : EClientState_Main, State());
        EXPECT_EQ(c.vFailure, Requests(c.vFailure.size()));
    }
}

// The victory and failure bodies of a normal stage, with the exam, statistics and tool parts
// as the quiz state holds them now.
TEST_F(FightEndTest, NormalStageResultBodies)
{
    CGameLogicMgr::m_pInstance->GetFriendHelper()->SetHelpedFightFriend(0x0102030405060708ULL);
    Player().GetNewExamLogic()->InitExamParam(2, 7);
    CAnswerStatistical* pStats = CGameLogicMgr::m_pInstance->GetAnswerStatistical();
    pStats->PushStatisticalParam(12, true);
    pStats->PushStatisticalParam(5, false);
    pStats->PushStatisticalParam(12, false);
    Numbers().SetSlot(CDynamicData::SLOT_BOX1_FOLLOWS, 1);
    Numbers().SetSlot(CDynamicData::SLOT_BOX1_WON, 1);
    for (int nSlot = CDynamicData::SLOT_SHOW_RIGHT_ITEM; nSlot <= CDynamicData::SLOT_TOOL_RUNE; ++nSlot)
        Numbers().SetSlot(nSlot, nSlot * 10);

    Body exam;
    for (int nClass = 1; nClass <= 8; ++nClass)
        exam.I(nClass == 2 ? 7 : 10000);
    Body stats;
    stats.I(2).I(5).I(0).I(1).I(12).I(1).I(2);
    Body tools;
    for (int nSlot = 36; nSlot <= 40; ++nSlot)
        tools.I(nSlot * 10);

    EnterFight(STAGE_NORMAL);
    Fight().SetExchangeCount(9);
    Flow().FinishCurRoundFight();
    Step(3);
    Bytes victory;
    {
        Body body;
        body.I(9);
        const Bytes parts[] = {exam, Body().U64(0x0102030405060708ULL), Body().I(1), stats, tools};
        victory = body;
        for (const Bytes& part : parts)
            victory.insert(victory.end(), part.begin(), part.end());
    }
    EXPECT_EQ(std::vector<unsigned>{59}, Requests(1));
    EXPECT_EQ(victory, BodyOf(59));

    EnterFight(STAGE_NORMAL);
    Flow().BattleFailedProc();
    Step(3);
    Bytes failure = exam;
    for (const Bytes& part : {Bytes(stats), Bytes(tools)})
        failure.insert(failure.end(), part.begin(), part.end());
    EXPECT_EQ(std::vector<unsigned>{60}, Requests(1));
    EXPECT_EQ(failure, BodyOf(60));
}

TEST_F(FightEndTest, TournamentDefeatWithContinuesLeftOffersTheContinue)
{
    EnterFight(STAGE_FINAL);
    CFinalMgr* pFinal = Player().GetFinalMgr();
    pFinal->m_nContinueNum = 1;
    pFinal->m_nTotalHurt = 1000;
    Flow().BattleFailedProc();
    Step(3);
    EXPECT_TRUE(Called("show 105"));
    EXPECT_EQ(4321, pFinal->m_nCurHurt);
    EXPECT_EQ(5321, pFinal->m_nTotalHurt);
    EXPECT_EQ(0, Flow().GetFailedEffectId());
    EXPECT_EQ(std::vector<unsigned>{}, Requests(0));
    // Still in the fight: the continue reply revives the heroes.
    EXPECT_EQ(EClientState_Fight, State());

    // The fight's total runs on after a continue: the second fall adds only what was dealt
    // since the first.
    Fight().SetTotalHurt(6000);
    Flow().BattleFailedProc();
    Step(3);
    EXPECT_EQ(6000, pFinal->m_nCurHurt);
    EXPECT_EQ(7000, pFinal->m_nTotalHurt);
    EXPECT_EQ(std::vector<unsigned>{}, Requests(0));

    // With no continue left the fall ends the fight with the fight's whole damage.
    pFinal->m_nContinueNum = 0;
    Fight().SetTotalHurt(6500);
    Flow().BattleFailedProc();
    Step(3);
    EXPECT_EQ(std::vector<unsigned>{218}, Requests(1));
    const Bytes body = BodyOf(218);
    ASSERT_GE(body.size(), 4u);
    EXPECT_EQ(Bytes({0x64, 0x19, 0, 0}), Bytes(body.begin(), body.begin() + 4));
    EXPECT_EQ(7000, pFinal->m_nTotalHurt);
}

// A won arena round that is not the last plays the victory effect and shows the ranking, in
// the fight state and without a request; the player's answers of the round go to the arena.
TEST_F(FightEndTest, ArenaRoundWonShowsTheRankingAndStoresTheAnswers)
{
    EnterFight(STAGE_ARENA);
    CObjectPoolMgr::m_pInstance = new CObjectPoolMgr();
    Player().GetArenaHelper()->CreateArenaPlayer(9)->m_nIndex = 9;
    Fight().SetRoundIndex(0);
    Fight().SetAnswerCount(4);
    Fight().SetRightAnswerCount(3);
    static_cast<CAnswerUI*>(m_pUI->m_mapScreens[EUIType_AnswerUI])->SetAnswerTime(12.345f);
    Flow().FinishCurRoundFight();
    EXPECT_GT(Flow().GetVictoryEffectId(), 0);
    // Not hidden in the arena: the quiz panel and the answers panel stay.
    EXPECT_FALSE(Called("hide 6"));
    Step(3);
    EXPECT_TRUE(Called("show 90"));
    EXPECT_FALSE(Called("hide 5"));
    EXPECT_EQ(EClientState_Fight, State());
    EXPECT_EQ(std::vector<unsigned>{}, Requests(0));
    const AnswerParam* pAnswer = Player().GetArenaHelper()->GetArenaPlayer(9)->GetAnswerParamByRoundNum(0);
    ASSERT_NE(nullptr, pAnswer);
    EXPECT_EQ(4, pAnswer->m_nAnswerNum);
    EXPECT_EQ(1234, pAnswer->m_nTime);
    EXPECT_EQ(3, pAnswer->m_nRightNum);
    // The ranking's continue goes on with the next round; forced exits work again.
    EXPECT_TRUE(Flow().GetCanForceExit());
}

TEST_F(FightEndTest, TreasureBoxStepOnlyAfterTheRoundsThatOfferIt)
{
    struct SCase
    {
        int nRound;
        int nBox1;
        int nBox2;
        int nStep;
    };
    const SCase cases[] = {{0, 1, 0, 0}, {0, 0, 1, -1}, {1, 0, 1, 1}, {1, 1, 0, -1}, {2, 1, 1, -1}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nRound * 100 + c.nBox1 * 10 + c.nBox2);
        EnterFight(STAGE_NORMAL);
        Fight().SetRoundCount(5);
        Fight().SetRoundIndex(c.nRound);
        Numbers().SetSlot(CDynamicData::SLOT_BOX1_FOLLOWS, c.nBox1);
        Numbers().SetSlot(CDynamicData::SLOT_BOX2_FOLLOWS, c.nBox2);
        Flow().FinishCurRoundFight();
        EXPECT_EQ(c.nStep, Flow().GetTreaBoxStep());
        if (c.nStep >= 0)
        {
            EXPECT_TRUE(Called("box " + std::to_string(c.nStep)));
            EXPECT_FALSE(Called("answer flow"));
            EXPECT_EQ(c.nRound, Fight().GetRoundIndex());
        }
        else
        {
            EXPECT_TRUE(Called("answer flow"));
            EXPECT_EQ(c.nRound + 1, Fight().GetRoundIndex());
        }
        // A round that is not the last sends nothing and plays no victory.
        EXPECT_EQ(0, Flow().GetVictoryEffectId());
    }
    EXPECT_EQ(std::vector<unsigned>{}, Requests(0));
    // The box's drop has ended: the quiz panel starts the next round.
    g_vecCalls.clear();
    m_pStand->OnRandTreaBoxEffectEnd(0);
    EXPECT_EQ(std::vector<std::string>{"answer box continue"}, g_vecCalls);
}

// Once the end has begun a forced exit changes nothing and sends nothing twice.
TEST_F(FightEndTest, ForcedExitDoesNothingOnceTheEndHasBegun)
{
    struct SCase
    {
        const char* szName;
        int nStage;
        void (*begin)(CBattleMgr&);
        std::vector<unsigned> vRequests;
    };
    const SCase cases[] = {
        {"victory effect", STAGE_NORMAL, [](CBattleMgr& flow) { flow.FinishCurRoundFight(); }, {59}},
        {"failure effect", STAGE_NORMAL, [](CBattleMgr& flow) { flow.BattleFailedProc(); }, {60}},
        {"tournament victory sent", STAGE_FINAL, [](CBattleMgr& flow) { flow.FinishCurRoundFight(); }, {216}},
        {"tournament failure sent", STAGE_FINAL, [](CBattleMgr& flow) { flow.BattleFailedProc(); }, {218}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        EnterFight(c.nStage);
        c.begin(Flow());
        const int nVictory = Flow().GetVictoryEffectId();
        g_vecCalls.clear();
        Flow().ForceExitFight();
        EXPECT_EQ(nVictory, Flow().GetVictoryEffectId());
        EXPECT_FALSE(Called("answer force exit"));
        Step(3);
        Flow().ForceExitFight();
        Step(3);
        EXPECT_EQ(c.vRequests, Requests(c.vRequests.size()));
    }
    // Outside the fight states nothing happens either.
    EnterFight(STAGE_NORMAL, EClientState_Main);
    Flow().ForceExitFight();
    Step(3);
    EXPECT_TRUE(g_vecCalls.empty());
    EXPECT_EQ(std::vector<unsigned>{}, Requests(0));
}

TEST_F(FightEndTest, ForcedExitEndsTheFightByStageKind)
{
    struct SCase
    {
        const char* szName;
        int nStage;
        bool bLimit;
        std::vector<unsigned> vRequests;
        int nFailedCombin;
        bool bVictory;
    };
    const SCase cases[] = {
        {"normal", STAGE_NORMAL, false, {60}, 122, false},
        {"normal at the limit", STAGE_NORMAL, true, {60}, 152, false},
        {"timed activity", STAGE_ACTIVITY, false, {229}, 137, false},
        {"timed activity at the limit", STAGE_ACTIVITY, true, {229}, 152, false},
        {"tournament", STAGE_FINAL, false, {218}, 122, false},
        {"crusade", STAGE_CRUSADE, false, {283}, 122, false},
        {"crusade at the limit counts as won", STAGE_CRUSADE, true, {282}, 152, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        EnterFight(c.nStage);
        Fight().SetRoundIndex(0);
        if (c.bLimit)
            AtExchangeLimit();
        Flow().ForceExitFight();
        EXPECT_EQ(c.nFailedCombin, Flow().GetFailedEffectCombinId());
        EXPECT_EQ(c.bVictory, Flow().GetVictoryEffectId() > 0);
        EXPECT_TRUE(Called("answer force exit"));
        EXPECT_TRUE(Called("overlay force exit"));
        EXPECT_TRUE(Called("show 27"));
        Step(3);
        EXPECT_EQ(c.vRequests, Requests(c.vRequests.size()));
    }
}

// Attack events the forced exit drops before they were handed to the event manager go
// with it; the running one is stopped.
TEST_F(FightEndTest, ForcedExitDuringAnExchangeDropsEveryEvent)
{
    CSkillParam* pSkill = AddRecord<CSkillParam>(TABLE_SKILL, SKILL_ID);
    pSkill->SetSkillEffectId(SKILL_ID);
    CSkillEffect* pStaging = AddRecord<CSkillEffect>(TABLE_SKILL_EFFECT, SKILL_ID);
    pStaging->SetFuncType(0, 1);
    pStaging->SetNextHitTrigger(5.0f);
    EnterFight(STAGE_NORMAL);
    for (int nCaster : {1, 2, 7})
    {
        CBattleData* pData = Flow().CreateBattleData(SKILL_ID);
        pData->m_nCasterPos = nCaster;
        SAttackEffect* pEffect = pData->CreateSubEffect(0);
        pEffect->nType = 1;
        pEffect->vTargets = {nCaster <= 6 ? 7 : 1};
        pEffect->vValues = {1};
        pEffect->vHpShares = {0.5f};
        pEffect->vDied = {false};
    }
    Flow().StartBattle();
    Step(2);
    ASSERT_EQ(3u, Flow().GetAttackEvents().size());
    Flow().ForceExitFight();
    EXPECT_TRUE(Flow().GetAttackEvents().empty());
    EXPECT_TRUE(Flow().GetBattleDataList().empty());
    EXPECT_EQ(0, Flow().GetGroupCount());
    Step(10);
    EXPECT_EQ(std::vector<unsigned>{60}, Requests(1));
}

TEST_F(FightEndTest, PlotFightEndsTellOnlyTheTutorial)
{
    EnterFight(STAGE_NORMAL, EClientState_PlotFight);
    Flow().FinishCurRoundFight();
    Step(3);
    EXPECT_EQ(1, FightEndPosts());
    Flow().BattleFailedProc();
    Step(3);
    EXPECT_EQ(2, FightEndPosts());
    EXPECT_EQ(EClientState_PlotFight, State());
    EXPECT_EQ(std::vector<unsigned>{}, Requests(0));
}

// The cached death of the round's last enemy ends the round, also without a death effect or
// a skill record; at the exchange limit after an ordinary exchange the fight is forced to
// end instead, after an anger skill the round still ends.
TEST_F(FightEndTest, CachedDeathEndsTheRound)
{
    AddRecord<CSkillParam>(TABLE_SKILL, SKILL_ID)->SetSkillEffectId(SKILL_ID);
    CSkillEffect* pShow = AddRecord<CSkillEffect>(TABLE_SKILL_EFFECT, SKILL_ID);
    AddRecord<CSkillParam>(TABLE_SKILL, SKILL_ID + 1)->SetSkillEffectId(SKILL_ID + 1);
    AddRecord<CSkillEffect>(TABLE_SKILL_EFFECT, SKILL_ID + 1)->SetDeathEffect(777);
    (void)pShow;
    struct SCase
    {
        const char* szName;
        int nSkill;
        bool bAnger;
        bool bLimit;
        bool bRoundEnds;
        int nTicks;
    };
    const SCase cases[] = {
        {"no death effect", SKILL_ID, false, false, true, 0},
        {"no skill record", 999, false, false, true, 0},
        {"a death effect", SKILL_ID + 1, false, false, true, 3},
        {"exchange limit", SKILL_ID, false, true, false, 0},
        {"exchange limit after an anger skill", SKILL_ID + 1, true, true, true, 3},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szName);
        EnterFight(STAGE_NORMAL);
        Fight().SetRoundIndex(0);
        if (c.bLimit)
            AtExchangeLimit();
        Flow().PushDieEffectCache(c.nSkill, 0, 9);
        Flow().PlayDieEffectCache(c.bAnger);
        if (c.nTicks > 0)
        {
            EXPECT_GT(Flow().GetDieEffectId(), 0);
            EXPECT_FALSE(Called("answer flow"));
            Step(c.nTicks);
        }
        EXPECT_EQ(0, Flow().GetDieEffectId());
        EXPECT_EQ(c.bRoundEnds, Called("answer flow"));
        EXPECT_EQ(!c.bRoundEnds, Called("answer force exit"));
        EXPECT_FALSE(Flow().IsDropWait());
        Step(3);
        EXPECT_EQ(c.bRoundEnds ? std::vector<unsigned>{} : std::vector<unsigned>{60},
                  Requests(c.bRoundEnds ? 0 : 1));
    }
}

// A forced exit while the cached death plays stops that effect without its end: the round
// does not end behind the exit.
TEST_F(FightEndTest, ForcedExitDuringTheCachedDeathStopsIt)
{
    AddRecord<CSkillParam>(TABLE_SKILL, SKILL_ID)->SetSkillEffectId(SKILL_ID);
    AddRecord<CSkillEffect>(TABLE_SKILL_EFFECT, SKILL_ID)->SetDeathEffect(777);
    EnterFight(STAGE_NORMAL);
    Fight().SetRoundIndex(0);
    Flow().PushDieEffectCache(SKILL_ID, 0, 9);
    Flow().PlayDieEffectCache(false);
    ASSERT_GT(Flow().GetDieEffectId(), 0);
    EXPECT_TRUE(Flow().GetCanForceExit());
    Flow().ForceExitFight();
    EXPECT_EQ(0, Flow().GetDieEffectId());
    EXPECT_FALSE(Flow().HasDieEffectCache());
    Step(3);
    EXPECT_FALSE(Called("answer flow"));
    EXPECT_EQ(0, Fight().GetRoundIndex());
    EXPECT_EQ(std::vector<unsigned>{60}, Requests(1));
}

// The paid revive brings back every hero slot that holds a card, not the empty ones, and
// ends the exchange.
TEST_F(FightEndTest, ReviveBringsBackTheLineUpsHeroes)
{
    EnterFight(STAGE_NORMAL);
    for (int nSlot : {1, 3})
    {
        CCardData* pCard = PutHero(nSlot, 1000 + nSlot, 300.0f, 10.0f, 1);
        pCard->GetBattleParam().m_nHp = 0;
    }
    Fight().ResetHeroLiveParam();
    const int nExchanges = Flow().GetFinishedExchangeCount();
    Flow().ReliveAllHeroCard();
    for (int nSlot = 1; nSlot <= 6; ++nSlot)
    {
        const bool bHero = nSlot == 1 || nSlot == 3;
        SCOPED_TRACE(nSlot);
        EXPECT_EQ(bHero, Flow().IsPlayerLive(nSlot));
        EXPECT_EQ(bHero ? 100 : 0, m_pStand->GetBloodPercent(nSlot));
        if (bHero)
        {
            EXPECT_EQ(300, Fight().GetCardData(nSlot)->GetBattleParam().m_nHp);
        }
    }
    EXPECT_EQ(2, Fight().GetHeroLiveNum());
    EXPECT_EQ(nExchanges + 1, Flow().GetFinishedExchangeCount());
}

// The friend helper's card leaves the line-up at the fight's end.
TEST_F(FightEndTest, FriendHelperLeavesTheLineUp)
{
    CFriendHelper* pFriends = CGameLogicMgr::m_pInstance->GetFriendHelper();
    CardRecord(2001, 20, CCardParam::CARD_KIND_HERO, 900.0f, 90.0f, 1);
    pFriends->SetHelpedFightFriend(555);
    CCardData* pHelperCard = pFriends->AddFriendCard(2001, 9, 3);
    ASSERT_NE(nullptr, pHelperCard);
    Player().GetBattleQueue()->SetBattleCardParam(2, pHelperCard);
    pFriends->SetInFightBattle(true);
    EnterFight(STAGE_NORMAL);
    Flow().BattleFailedProc();
    EXPECT_FALSE(pFriends->GetInFightBattle());
    EXPECT_EQ(nullptr, Player().GetBattleQueue()->GetBattleCardData(2));
    Step(3);
}

// The fight prompts: leaving asks the battle manager first; the revive's confirm asks the
// server, its cancel loses the fight.
TEST_F(FightEndTest, FightPromptsCallTheBattleManager)
{
    EnterFight(STAGE_NORMAL);
    CExitFightPrompt* pExit = CExitFightPrompt::Create("");
    EXPECT_TRUE(pExit->IsLeftConfirVisible() && pExit->IsRightCancleVisible());
    pExit->OnClickCancleBtn();
    EXPECT_FALSE(Called("answer force exit"));
    pExit->OnClickConfirBtn();
    EXPECT_TRUE(Called("answer force exit"));
    EXPECT_GT(Flow().GetFailedEffectId(), 0);
    g_vecCalls.clear();
    // During the failure effect the exit is not allowed.
    pExit->OnClickConfirBtn();
    EXPECT_FALSE(Called("answer force exit"));
    Step(3);
    EXPECT_EQ(std::vector<unsigned>{60}, Requests(1));

    EnterFight(STAGE_NORMAL);
    CRelivePropmpt* pRelive = CRelivePropmpt::Create("");
    pRelive->OnClickConfirBtn();
    EXPECT_EQ(0, Flow().GetFailedEffectId());
    EXPECT_EQ(std::vector<unsigned>{REQUEST_RELIVE}, Requests(1));
    pRelive->OnClickCancleBtn();
    EXPECT_GT(Flow().GetFailedEffectId(), 0);
    Step(3);
    EXPECT_EQ(std::vector<unsigned>{60}, Requests(1));
}

// Without the battle scene no end effect can play: the result still goes out at once, except
// the timed activity's failure, which needs the scene's countdown.
TEST_F(FightEndTest, EndStepsRunAtOnceWhenNoEffectCanPlay)
{
    CUIBase* pStand = m_pUI->m_mapScreens[EUIType_StandUI];
    m_pUI->m_mapScreens.erase(EUIType_StandUI);
    struct SCase
    {
        int nStage;
        bool bVictory;
        std::vector<unsigned> vRequests;
    };
    const SCase cases[] = {{STAGE_NORMAL, true, {59}},
                           {STAGE_NORMAL, false, {60}},
                           {STAGE_CRUSADE, false, {283}},
                           {STAGE_ACTIVITY, false, {}}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.nStage * 10 + c.bVictory);
        EnterFight(c.nStage);
        if (c.bVictory)
            Flow().FinishCurRoundFight();
        else
            Flow().ForceExitFight();
        EXPECT_TRUE(Flow().GetCanForceExit());
        EXPECT_EQ(EClientState_Main, State());
        EXPECT_EQ(c.vRequests, Requests(c.vRequests.size()));
    }
    m_pUI->m_mapScreens[EUIType_StandUI] = pStand;
}

namespace
{

// The message box on the repository's layouts.
class RelivePromptTest : public PromptFixture
{
protected:
    void SetUp() override
    {
        PromptFixture::SetUp();
        m_pBox = m_pUI->CreateYesNoMsgBox();
    }
    engine::Button* LeftConfirm()
    {
        return dynamic_cast<engine::Button*>(m_pBox->GetRootWidget()->getWidgetChildByTag(24));
    }

    CMsgBoxYesNo* m_pBox = nullptr;
};

} // namespace

// The revive offer names its cost and the rune held; with too little rune it says so and its
// confirm cannot be touched.
TEST_F(RelivePromptTest, ConfirmOnlyWithEnoughRune)
{
    ASSERT_NE(nullptr, m_pBox);
    for (int nRune : {9, 10, 30})
    {
        SCOPED_TRACE(nRune);
        CRelivePropmpt::Show(10, nRune);
        ASSERT_NE(nullptr, m_pBox->GetPrompt());
        const bool bEnough = nRune >= 10;
        EXPECT_EQ(bEnough ? CRelivePropmpt::TEXT_RELIVE : CRelivePropmpt::TEXT_RELIVE_SHORT,
                  m_pBox->GetType());
        ASSERT_NE(nullptr, LeftConfirm());
        EXPECT_EQ(bEnough, LeftConfirm()->isTouchEnabled());
        EXPECT_TRUE(m_pUI->IsVisible(EUIType_MsgBoxYesNo));
    }
}
