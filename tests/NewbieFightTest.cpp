/*
 * Checks how CNewbieData prepares and starts a scripted fight. Monsters, heroes, stage and round
 * count go in through its setters and are read back from the battle cache, the battle queue and
 * the fight objects, because those shared places are what the setters must keep in step. The
 * layout tables have to be filled before monsters are appended, since a place is accepted only if
 * the round's layout has it. The later tests run BeginFight over real screens and record the order
 * of its steps, then move the battle scene's chart through a completion message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/BattleFixture.h"
#include "support/ScreenFixture.h"
#include "support/TableRecords.h"

#include "engine/AudioEngine.h"

#include "UI/battle/DialogueUI.h"
#include "UI/battle/StandUI.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/ClientBattleCache.h"
#include "core/MsgCenterMgr.h"
#include "game/ClientStateMgr.h"
#include "game/Player.h"
#include "player/BattleQueue.h"
#include "tables/CardStanInfoData.h"
#include "tables/NewbieInfo.h"
#include "tables/SceneStandData.h"
#include "tables/SoundParam.h"
#include "tables/StandCard.h"
#include "tables/UIConfig.h"
#include "tutorial/NewbieData.h"
#include "tutorial/NewbieLogic.h"

namespace
{

using NewbieFightTest = testsupport::BattleTest;

// Stage 100: round 0 stands on layout 3 (enemy places 1 and 3 used, 2 present but empty),
// round 1 on layout 4 (heroes only).
void AddStands()
{
    // Only rounds 0 and 1 get a layout. The refused case {2, 1} further down depends on round 2
    // having none.
    CSceneStandData* pStage = testsupport::AddTableRecord<CSceneStandData>(TABLE_SCENE_STAND, 100);
    pStage->SetRound(0, 100, 3);
    pStage->SetRound(1, 100, 4);
    CCardStanInfoData* pLayout = testsupport::AddTableRecord<CCardStanInfoData>(TABLE_CARD_STAND_INFO, 3);
    // Places 1 to 6 are the heroes' and enemy position n stands on place 6 + n, so place 8 with
    // stand value 0 is enemy position 2. Position 6 would need place 12, which does not exist
    // here, and position 0 would land on hero place 6.
    for (int nPlace = 1; nPlace <= 11; ++nPlace)
    {
        CStandCard place;
        place.m_nPos = nPlace;
        place.m_fStand = nPlace == 8 ? 0.0f : 1.0f;
        pLayout->SetHeroStandCard(place);
    }
    CCardStanInfoData* pHeroes = testsupport::AddTableRecord<CCardStanInfoData>(TABLE_CARD_STAND_INFO, 4);
    // Stopping at 6 leaves out place 7, the one enemy position 1 needs, so round 1 can take no
    // monster.
    for (int nPlace = 1; nPlace <= 6; ++nPlace)
    {
        CStandCard place;
        place.m_nPos = nPlace;
        place.m_fStand = 1.0f;
        pHeroes->SetHeroStandCard(place);
    }
}

// Packs position and card id into one number so that a single comparison checks both and the
// order: card 502 on position 3 becomes 3502. This stays unambiguous while card ids are below
// 1000. The list is read from the player's battle cache, not from CNewbieData, so it shows what a
// fight would really get.
std::vector<int> MobsOf(int nRound)
{
    std::vector<MobParam> vMobs;
    CPlayer::m_pInstance->GetClientBattleCache()->GetIndexParam(nRound, vMobs);
    std::vector<int> vPlaces;
    for (const MobParam& mob : vMobs)
        vPlaces.push_back(mob.m_nPos * 1000 + mob.m_nCardId);
    return vPlaces;
}

} // namespace

TEST_F(NewbieFightTest, MonstersGoOnlyWhereTheRoundsStandLayoutHasAnEnemyPlace)
{
    AddStands();
    CNewbieData& data = *CGameLogicMgr::m_pInstance->GetNewbieData();
    data.AppendMob(0, 1, 501); // before a stage is set
    EXPECT_EQ(std::vector<int>{}, MobsOf(0));

    data.SetDuplIDk(100);
    data.SetMaxRound(2);
    // Both setters write through to objects outside CNewbieData, the current stage number and the
    // fight's round count, and these must follow at once.
    EXPECT_EQ(100, Numbers().GetCurFubenId());
    EXPECT_EQ(2, Fight().GetRoundCount());
    // Each entry breaks one condition on its own, with the valid pair {0, 1} as the reference, so
    // a lost check lets exactly its own entry through.
    const struct
    {
        int nRound;
        int nPosition;
    } refused[] = {{0, 0},
                   {0, 6},
                   {0, 2} /* stand value 0 */,
                   {3, 1} /* above the count */,
                   {1, 1} /* layout without enemy places */,
                   {2, 1} /* no layout */,
                   {-1, 1}};
    // Nothing is asserted inside the loop. A monster wrongly accepted here would appear as an
    // extra entry in the lists compared below.
    for (const auto& c : refused)
        data.AppendMob(c.nRound, c.nPosition, 501);
    data.AppendMob(0, 1, 501);
    data.AppendMob(0, 3, 502);
    EXPECT_EQ((std::vector<int>{1501, 3502}), MobsOf(0));
    // Rounds 3 and -1 are outside the fight; reading them has to leave the output list empty.
    for (int nRound : {1, 2, 3, -1})
        EXPECT_EQ(std::vector<int>{}, MobsOf(nRound)) << nRound;
}

TEST_F(NewbieFightTest, ScriptedHeroesJoinTheLineUpAndTheFightCacheAndClearForgetsThem)
{
    CardRecord(1001, 1, 1, 500.0f, 50.0f, 1);
    CNewbieData& data = *CGameLogicMgr::m_pInstance->GetNewbieData();
    // Hero places run from 1 to 6, so 7 and 0 are the nearest values outside. Place 1 staying
    // empty shows that 0 is not moved up to the first place.
    data.SetHeroCard(7, 3, 1001, 5, 0);
    data.SetHeroCard(0, 3, 1001, 5, 0);
    EXPECT_EQ(nullptr, Player().GetBattleQueue()->GetBattleCardData(1));
    EXPECT_EQ(nullptr, data.GetHeroCard(7));

    data.SetHeroCard(2, 3, 1001, 5, 0);
    const CCardData* pHero = data.GetHeroCard(2);
    EXPECT_EQ(1001, pHero->GetCardItemID());
    EXPECT_EQ(3, pHero->GetStars());
    EXPECT_EQ(5, pHero->GetLevel());
    // The queue must hold the very object CNewbieData owns up to this point, not an equal copy,
    // which is why pointers are compared.
    EXPECT_EQ(pHero, Player().GetBattleQueue()->GetBattleCardData(2));
    const MobParam* pParam = Player().GetClientBattleCache()->GetAttackParam(2);
    ASSERT_NE(nullptr, pParam);
    EXPECT_EQ(MobParam::MOB_PLAYER, pParam->m_eType);
    EXPECT_EQ(1001, pParam->m_nCardId);
    EXPECT_EQ(5, pParam->m_nLevel);
    EXPECT_EQ(3, pParam->m_nStars);

    // Stage, round count and a question are set so that Clear has something to keep and something
    // to drop.
    data.SetDuplIDk(100);
    data.SetMaxRound(3);
    data.PushQuestion(1, 0, 10, 0);
    data.Clear();
    EXPECT_EQ(nullptr, Player().GetBattleQueue()->GetBattleCardData(2));
    EXPECT_EQ(nullptr, Player().GetClientBattleCache()->GetAttackParam(2));
    // A cleared place still returns an object, with card id 0, whereas a place outside the range
    // returns null. Callers have to look at the id to know whether a hero is there.
    EXPECT_EQ(0, data.GetHeroCard(2)->GetCardItemID());
    EXPECT_EQ(-1, data.GetRightIndex(1, 10));
    EXPECT_EQ(100, data.GetDuplIDk()) << "the stage and the round count stay";
    EXPECT_EQ(3, data.GetMaxRound());
}

// The fight count and the client state change before the absent overlay stops the start, so both
// are expected although no fight screen comes up.
TEST_F(NewbieFightTest, WithoutTheInFightOverlayTheStartStopsInThePlotStateWithOneLine)
{
    CNewbieData& data = *CGameLogicMgr::m_pInstance->GetNewbieData();
    data.BeginFight();
    EXPECT_EQ(1, data.GetFightCount());
    EXPECT_EQ(EClientState_PlotFight, CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState());
    int nLines = 0;
    // Counting matches, instead of searching for one, also catches a start that reports the same
    // problem twice.
    for (const std::string& strLine : LogLines())
        nLines += strLine.find("BeginFight") != std::string::npos ? 1 : 0;
    EXPECT_EQ(1, nLines);
}

namespace
{

// The answer screen's start steps, with the client state each ran in.
class CStartAnswerUI : public CAnswerUI
{
public:
    // Records the call and does not pass it to the base class, so the panel itself stays
    // untouched.
    void SetAnswerMainPanelVisible(bool bVisible) override
    {
        // The state is read at the moment of the call. If the start switched state after this
        // step, the recorded text would carry the former state's number and the comparison would
        // fail.
        m_vSteps.push_back(std::string("main panel ") + (bVisible ? "shown" : "hidden") + State());
    }
    void HeroPropRand() override { m_vSteps.push_back("beads rolled" + State()); }
    static std::string State()
    {
        return " in state " + std::to_string(CGameLogicMgr::m_pInstance->GetClientStateMgr()->GetCurState());
    }
    // One list for both overrides keeps their relative order.
    std::vector<std::string> m_vSteps;
};

// The scripted start over real screens: the battle scene of the sample layout, the in-fight
// overlay and a recording answer screen on the plain panel layout.
class NewbieFightStartTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // The player is created after the base set-up and destroyed before the base tear-down, so
        // it lives strictly inside the screen environment.
        CPlayer::m_pInstance = new CPlayer();
        m_res.writeFile(
            "UI/StandUI.ExportJson",
            testsupport::TempDir::readFile(std::string(TEST_SOURCE_DIR) + "/res/UI/StandUI.ExportJson"));
        // Each row ties a screen type to its layout name and order, and has to be there before
        // that screen is created.
        AddRow(EUIType_StandUI, "StandUI", 2);
        AddRow(EUIType_DialogueUI, "Panel", 3);
        AddRow(EUIType_AnswerUI, "Panel", 4);
        // This file name is what the test later looks for among the audio calls.
        testsupport::AddTableRecord<SoundParam>(TABLE_SOUND, CNewbieData::PLOT_FIGHT_MUSIC)
            ->SetFile("Sound/plot_fight.mp3");
    }
    void TearDown() override
    {
        CPlayer::DestroyInstance();
        ScreenFixture::TearDown();
    }
    static void AddRow(EUIType eType, const char* szName, int nOrder)
    {
        CUIConfig* pRow = testsupport::AddTableRecord<CUIConfig>(TABLE_UI_CONFIG, eType);
        pRow->SetName(szName);
        pRow->SetOrder(nOrder);
    }
};

} // namespace

TEST_F(NewbieFightStartTest, TheScriptedStartRunsInThePlotStateAndHidesTheExitButton)
{
    auto* pAnswer = new CStartAnswerUI();
    // The recording screen takes the answer screen's slot before BeginFight runs, so the start
    // finds it there and its steps are captured.
    m_pUI->CreateUI(EUIType_AnswerUI, pAnswer);
    CStandUI* pStand = m_pUI->CreateStandUI();
    ASSERT_NE(nullptr, pStand);
    // Panel, exit button and chart are put in the opposite of their expected final state;
    // otherwise the checks could pass without BeginFight doing anything.
    pStand->SetPanelVisible(false);
    pStand->ShowExitBtn(true);
    pStand->ShowKeZhi(true);
    engine::AudioEngine::getInstance()->clearCalls();
    CNewbieData& data = *CGameLogicMgr::m_pInstance->GetNewbieData();
    data.BeginFight();
    EXPECT_EQ(1, data.GetFightCount());
    CDialogueUI* pDialogue = m_pUI->FindUI<CDialogueUI>(EUIType_DialogueUI);
    EXPECT_TRUE(pDialogue->GetVisible());
    EXPECT_EQ(0, pDialogue->GetShowProgress());
    EXPECT_EQ((std::vector<std::string>{"main panel hidden in state 4", "beads rolled in state 4"}),
              pAnswer->m_vSteps);
    EXPECT_TRUE(pStand->GetVisible());
    // Passes when the button is hidden and also when the layout has no such button.
    EXPECT_FALSE(pStand->GetRootWidget()->getWidgetChildByTag(CStandUI::TAG_EXIT_BTN) != nullptr &&
                 pStand->GetRootWidget()->getWidgetChildByTag(CStandUI::TAG_EXIT_BTN)->isVisible());
    EXPECT_FALSE(pStand->GetKeZhiImage()->isVisible());
    EXPECT_EQ(0, pStand->GetAngerShown());
    bool bMusic = false;
    for (const engine::AudioEngine::Call& call : engine::AudioEngine::getInstance()->getCalls())
        bMusic = bMusic || (call.strOp == "playBackgroundMusic" && call.strFile == "Sound/plot_fight.mp3");
    EXPECT_TRUE(bMusic);

    // Starts from a running countdown, so the pause seen next can only come from the call on the
    // fight data.
    pAnswer->PauseCountDown(false);
    data.PauseAnswerCountDown();
    EXPECT_TRUE(pAnswer->IsCountDownPaused());
    data.ContinueAnswerCountDown();
    EXPECT_FALSE(pAnswer->IsCountDownPaused());
}

TEST_F(NewbieFightStartTest, CompletionEventOneMovesTheBattleScenesChartInFromTheCentre)
{
    // Two steps differ only in their completion event: 9 has event 1, 8 keeps the default. The
    // chart may react to 9 alone.
    testsupport::AddTableRecord<CNewbieInfo>(TABLE_NEWBIE, 9)->SetCompleteEvent(1);
    testsupport::AddTableRecord<CNewbieInfo>(TABLE_NEWBIE, 8);
    CGameLogicMgr::m_pInstance->GetNewbieLogic()->Init();
    CStandUI* pStand = m_pUI->CreateStandUI();
    ASSERT_NE(nullptr, pStand);
    engine::Widget* pChart = pStand->GetKeZhiImage();
    ASSERT_NE(nullptr, pChart);
    pStand->ShowKeZhi(false);
    const engine::Vec2 ptHome = pChart->getPosition();
    // Were the home position already the centre, the movement checks below would prove nothing.
    ASSERT_NE(engine::Vec2(320.0f, 480.0f), ptHome);

    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("Newbie_Complete", 8); // event 0
    EXPECT_FALSE(pChart->isVisible());
    CGameLogicMgr::m_pInstance->GetMsgCenterMgr()->DispatchMsg("Newbie_Complete", 9);
    EXPECT_TRUE(pChart->isVisible());
    Run(2);
    const engine::Vec2 ptMoving = pChart->getPosition();
    EXPECT_NE(ptHome, ptMoving);
    // Partway through, the chart must be away from home yet nearer the centre than home is, which
    // fixes the direction: it starts at the centre and travels outwards.
    EXPECT_LT((ptMoving - engine::Vec2(320.0f, 480.0f)).length(),
              (ptHome - engine::Vec2(320.0f, 480.0f)).length());
    // The run ends exactly on the home position, with no rounding left over from the movement.
    Run(12);
    EXPECT_EQ(ptHome, pChart->getPosition());
}
