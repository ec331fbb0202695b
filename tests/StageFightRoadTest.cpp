#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "devserver/BodyBuilder.h"
#include "support/FightRoundFixture.h"
#include "support/ScriptHooks.h"
#include "support/TempDir.h"
#include "support/WidgetTouch.h"

#include "engine/LoadingBar.h"
#include "engine/LuaEngine.h"
#include "engine/Sprite.h"
#include "engine/Widget.h"

#include "UI/battle/DialogueUI.h"
#include "UI/battle/FightOverUI.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/SceneMgr.h"
#include "core/MsgParam.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/GameNetMgr.h"
#include "player/DynamicData.h"
#include "tables/ActionData.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/NoviceQuestion.h"
#include "tables/SceneStandData.h"
#include "tables/ShakeData.h"
#include "tables/UIConfig.h"

namespace
{

using Server = CLoopbackGameServer;
using testsupport::Body;

// The quiz road's goal: a three-round stage with a treasure box after round 1, from the
// server's 30022 to the result screen and back, played by touches and the clock alone.
class StageFightRoadTest : public testsupport::FightRoundTest
{
protected:
    static constexpr int NOVICE_QUESTION = 1;
    static constexpr int BOX_GOLD = 30;

    void SetUp() override
    {
        FightRoundTest::SetUp();
        m_res.writeFile("UI/FubenDialogue.ExportJson",
                        testsupport::TempDir::readFile(std::string(TEST_SOURCE_DIR) +
                                                       "/res/UI/FubenDialogue.ExportJson"));
        SetUpQuiz();
        CSceneStandData* pRounds = AddRecord<CSceneStandData>(TABLE_SCENE_STAND, STAGE);
        const int nStand = pRounds->GetStand(0);
        pRounds->SetRound(0, 20, nStand);
        pRounds->SetRound(1, 50, nStand);
        pRounds->SetRound(2, 90, nStand);
        CFubenBase* pStage = AddRecord<CFubenBase>(TABLE_FUBEN_BASE, STAGE);
        pStage->SetRate15(35);
        pStage->SetDrop15(BOX_GOLD);
        SetConfigFloat(EConfig_MobFallOffset, 300.0f);
        SetConfigFloat(EConfig_MobFallTime, 0.6f);
        CShakeData* pShake = AddRecord<CShakeData>(TABLE_SHAKE, CDialogueUI::SHAKE_MOB_FALL);
        pShake->SetDuration(0.3f);
        pShake->SetRate(25);
        pShake->SetStrengthY(12.0f);
        // The box asks the player's next novice question.
        Numbers().SetSlot(CDynamicData::SLOT_NOVICE_QUESTIONS, NOVICE_QUESTION);
        CNoviceQuestion* pNovice = AddRecord<CNoviceQuestion>(TABLE_NOVICE_QUESTION, NOVICE_QUESTION);
        pNovice->SetQuestion("Novice question");
        pNovice->SetTextId(5);
        pNovice->SetRightAnswer(3);

        // The action of the background's quake, the result screen, and the stage list and map
        // that the way back shows, on the repository's layouts.
        CActionData* pQuake = AddRecord<CActionData>(TABLE_ACTION, CSceneMgr::QUAKE_ACTION);
        pQuake->SetBoneFile("Effect/scene/quake.ExportJson");
        pQuake->SetBoneName("bg");
        pQuake->SetAttack("shake");
        const struct
        {
            EUIType eType;
            const char* szLayout;
            int nOrder;
        } screens[] = {{EUIType_FightOverUI, "FightOverUI", 5},
                       {EUIType_FubenUI, "FubenUI", 2},
                       {EUIType_FubenBaseListUI, "FubenBaseListUI", 2},
                       {EUIType_MainUI, "Plain", 3},
                       {EUIType_NoticeUI, "Plain", 8}};
        m_res.writeFile("UI/Plain.ExportJson",
                        R"({"root": {"class": "Layout", "tag": 1, "width": 640, "height": 960}})");
        for (const auto& screen : screens)
        {
            CUIConfig* pRow = AddRecord<CUIConfig>(TABLE_UI_CONFIG, screen.eType);
            pRow->SetName(screen.szLayout);
            pRow->SetOrder(screen.nOrder);
        }
        engine::LuaEngine::getInstance()->executeString(
            "hooks = ''\n"
            "function Show_Panel(t) hooks = hooks .. 'show ' .. t .. ';' end\n"
            "function Show_Panel_Direct(t) hooks = hooks .. 'direct ' .. t .. ';' end\n"
            "function Hide_Panel_Direct(t) hooks = hooks .. 'hide ' .. t .. ';' end\n"
            "function Fight_Finish(n) hooks = hooks .. 'finish ' .. n .. ';' end\n");

        m_server.SetReply(167,
                          {Server::SStep::Write(Server::MakeFrame(30133, Body().I(NOVICE_QUESTION + 1)))});
        m_server.SetReply(59, {Server::SStep::Write(Server::MakeFrame(30023, Victory()))});
    }

    static Body Victory()
    {
        // Level 5 to 5, experience, stamina, gold, stamina seconds; the stage, its entries and
        // stars; no drops, no items, no friend points, no card or other results.
        return Body()
            .Ints({5, 5, 120, 40})
            .U64(5000)
            .Ints({200, STAGE, 1, 3})
            .Ints({0})
            .Ints({0, 0})
            .Ints({0, 0})
            .Ints({0})
            .Ints({0});
    }

    // Whether the hooks hold the parts, in this order.
    static bool InOrder(const std::string& strHooks, const std::vector<std::string>& vParts)
    {
        size_t nAt = 0;
        for (const std::string& strPart : vParts)
        {
            nAt = strHooks.find(strPart, nAt);
            if (nAt == std::string::npos)
                return false;
            nAt += strPart.size();
        }
        return true;
    }
    static engine::Sprite* Background() { return CSceneMgr::m_pInstance->GetBackgroundSprite(); }

    static CAnswerUI* Answer() { return CUIManager::m_pInstance->FindUI<CAnswerUI>(EUIType_AnswerUI); }
    static CDialogueUI* Overlay() { return CUIManager::m_pInstance->FindUI<CDialogueUI>(EUIType_DialogueUI); }
    int Sent(unsigned nMsgId) const
    {
        int nCount = 0;
        for (const Server::SFrame& frame : m_server.GetFrames())
            nCount += frame.nMsgId == nMsgId ? 1 : 0;
        return nCount;
    }
    // The reply has been handled, the network's frame tick pumped in real time meanwhile.
    bool WaitForReply(int nReplyId)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        for (;;)
        {
            for (const CMsgParam& post : Posts("Msg_CallBack"))
                if (post.GetInt() == nReplyId)
                    return true;
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            CGameNetMgr::m_pInstance->FrameOnMove(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Waits for the question's options, then touches the right one.
    bool TouchRightOption()
    {
        CAnswerUI* pAnswer = Answer();
        if (!RunUntil([&] { return pAnswer->IsCanAnswer(); }, 3.0f))
            return false;
        const int nRight = pAnswer->GetRightAnswerPos();
        if (nRight < 0)
            return false;
        testsupport::TapWidget(Main(pAnswer)->getWidgetChildByTag(CAnswerUI::TAG_TEXT_OPTION_FIRST + nRight));
        return pAnswer->GetAnswerState() == CAnswerUI::ANSWER_RIGHT ||
               pAnswer->GetAnswerState() == CAnswerUI::ANSWER_PERFECT;
    }
    // The overlay's progress of the round, the answer screen taking over, one bead touched
    // and answered right; the round's monster falls.
    void PlayRound(int nRound, int nRate)
    {
        SCOPED_TRACE("round " + std::to_string(nRound));
        CAnswerUI* pAnswer = Answer();
        ASSERT_TRUE(Overlay()->GetVisible());
        EXPECT_EQ(nRate, Overlay()->GetShowProgress());
        // Each round's progress comes with a quake of the background.
        EXPECT_FALSE(Background()->isVisible());
        // The count reaches the rate in 1.5 s; its end hands over to the answer screen.
        engine::Widget* pProgress =
            Overlay()->GetRootWidget()->getWidgetChildByTag(CDialogueUI::TAG_PROGRESS_PANEL);
        ASSERT_TRUE(pProgress->isVisible());
        // Meanwhile the round's monster falls in from above its place.
        const float fHome = Stand()->GetCardPanel(7)->getPositionY();
        float fHighest = fHome;
        RunUntil(
            [&]
            {
                fHighest = std::max(fHighest, Stand()->GetCardPanel(7)->getPositionY());
                return false;
            },
            1.5f + 2.0f / 60.0f);
        EXPECT_GT(fHighest, fHome + 200.0f);
        EXPECT_EQ(nRate, static_cast<int>(Overlay()->GetProgressBar()->getPercent()));
        ASSERT_TRUE(RunUntil([&] { return !pProgress->isVisible(); }, 0.2f));
        EXPECT_TRUE(pAnswer->GetVisible());
        EXPECT_TRUE(Main(pAnswer)->isVisible());
        ASSERT_TRUE(WaitForChoice(pAnswer));
        EXPECT_EQ(nRound, Fight().GetRoundIndex());
        const int nFinished = Flow().GetFinishedExchangeCount();
        testsupport::TapWidget(Main(pAnswer)->getWidgetChildByTag(CAnswerUI::TAG_BEAD_FIRST));
        ASSERT_TRUE(TouchRightOption());
        ASSERT_TRUE(RunUntil([&] { return Flow().GetFinishedExchangeCount() > nFinished; }, 10.0f));
    }
};

} // namespace

TEST_F(StageFightRoadTest, AThreeRoundStageWithATreasureBoxIsWonByTouchesAndLeadsBack)
{
    Deliver(30022, BattleParamBody(STAGE, 3, {{{THUNDER_MOB, 1}}, {{FIRE_MOB, 1}}, {{FIRE_MOB, 1}}},
                                   {{WATER_HERO, 1}, {FIRE_HERO, 2}}, true));
    ASSERT_EQ(EClientState_Fight, State());
    // The background is built and quakes: its picture hides while its skin shakes.
    ASSERT_NE(nullptr, Background());
    EXPECT_FALSE(Background()->isVisible());
    EXPECT_NE(0, CSceneMgr::m_pInstance->GetQuakeId());

    PlayRound(0, 20);
    if (HasFatalFailure())
        return;

    // Round 1 won: the box's progress, then its question over the box, answered right.
    ASSERT_TRUE(RunUntil([&] { return Overlay()->GetShowProgress() == 35; }, 3.0f));
    EXPECT_TRUE(Overlay()->GetVisible());
    ASSERT_TRUE(RunUntil([&] { return Stand()->IsTreaBoxShown(); }, 3.0f));
    EXPECT_EQ(35, static_cast<int>(Overlay()->GetProgressBar()->getPercent()));
    EXPECT_TRUE(Answer()->IsTreaBoxQuestion());
    EXPECT_EQ((Server::Bytes{0}), RunUntilRequest(167, 2.0f));
    ASSERT_TRUE(WaitForReply(30133));
    ASSERT_TRUE(TouchRightOption());
    // The box's drop plays, then round 2 comes.
    ASSERT_TRUE(RunUntil([&] { return Fight().GetRoundIndex() == 1; }, 10.0f));
    EXPECT_EQ(NOVICE_QUESTION + 1, Numbers().GetSlot(CDynamicData::SLOT_NOVICE_QUESTIONS));
    EXPECT_EQ(1, Numbers().GetSlot(CDynamicData::SLOT_BOX1_WON));
    EXPECT_EQ(BOX_GOLD, Fight().GetDropGold());

    PlayRound(1, 50);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(RunUntil([&] { return Fight().GetRoundIndex() == 2; }, 5.0f));
    PlayRound(2, 90);
    if (HasFatalFailure())
        return;

    // The victory: the main-screen state (leaving the fight removes the background), the victory
    // request and its reply.
    ASSERT_TRUE(RunUntil([&] { return State() == EClientState_Main; }, 10.0f));
    EXPECT_EQ(nullptr, Background());
    ASSERT_FALSE(RunUntilRequest(59, 2.0f).empty());
    EXPECT_EQ(1, Sent(59));
    ASSERT_TRUE(WaitForReply(30023));

    // The result screen runs its steps; its continue leads back to the stage list.
    CFightOverUI* pResult = CUIManager::m_pInstance->FindUI<CFightOverUI>(EUIType_FightOverUI);
    ASSERT_NE(nullptr, pResult);
    EXPECT_TRUE(pResult->GetVisible());
    EXPECT_TRUE(pResult->IsVictory());
    EXPECT_EQ(1, Numbers().GetSlot(CDynamicData::SLOT_LAST_FIGHT_WON));
    ASSERT_TRUE(RunUntil([&] { return pResult->IsDone(); }, 40.0f));
    testsupport::TakeScriptHooks();
    const size_t nPasses = Posts("Pass_Battle").size();
    testsupport::TapWidget(
        engine::Widget::seekWidgetByTag(pResult->GetRootWidget(), CFightOverUI::TAG_GO_ON));
    const std::string strHooks = testsupport::TakeScriptHooks();
    EXPECT_EQ(EClientState_Main, State());
    EXPECT_TRUE(InOrder(strHooks, {"show 45;", "finish " + std::to_string(STAGE) + ";", "hide 3;",
                                   "direct 27;", "direct 4;"}))
        << strHooks;
    EXPECT_EQ(nPasses + 1, Posts("Pass_Battle").size());
    EXPECT_FALSE(CUIManager::m_pInstance->IsVisible(EUIType_FightOverUI));
    EXPECT_FALSE(CUIManager::m_pInstance->IsVisible(EUIType_AnswerUI));
    for (EUIType eType : {EUIType_FubenBaseListUI, EUIType_MainUI, EUIType_NoticeUI})
        EXPECT_TRUE(CUIManager::m_pInstance->IsVisible(eType)) << eType;
}
