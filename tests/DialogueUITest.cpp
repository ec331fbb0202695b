/*
 * Runs whole fights against the dialogue overlay and checks what it does when a round starts:
 * counting the progress bar, dropping the monsters, showing a speaker's tip and handing over to
 * the answer screen. The fixture fills the config tables first, then a delivered battle message
 * starts the fight, and the tests step the clock and read widgets back. Most state is shared
 * through the UI manager's screens and the table records, so a test may change a record after the
 * fight has begun and call the overlay again. Timing checks compare against the fixture's clock,
 * with a small slack because events end on a tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FightRoundFixture.h"
#include "support/TempDir.h"

#include "engine/ImageView.h"
#include "engine/Layer.h"
#include "engine/LoadingBar.h"
#include "engine/Text.h"
#include "engine/TextureCache.h"
#include "engine/Widget.h"

#include "UI/battle/DialogueUI.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerUI.h"
#include "cards/CardArmatureMgr.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/SceneSayData.h"
#include "tables/SceneStandData.h"
#include "tables/ShakeData.h"

namespace
{

// A frame and a little: counts and waits end on the event manager's next tick.
const float SLACK = 0.05f;
// TimeToFall uses half of this as its threshold, so the height must stay far larger than any small
// movement of a monster panel.
const float FALL_OFFSET = 300.0f;
const float FALL_TIME = 0.6f;
// The card that has an armature. The other speaker in the tip row, WATER_HERO, is given only a
// picture, so the two tip entries cover both portrait kinds.
const int SPEAKER = 1001;

// The fight of the fight fixture with the repository's overlay layout, the stage's round list
// at 40 %, 70 % and 100 %, the monsters' fall 300 points high over 0.6 s and the fall's shake.
class DialogueUITest : public testsupport::FightRoundTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the temporary resource folder and the tables
        // written to below belong to it.
        FightRoundTest::SetUp();
        m_res.writeFile("UI/FubenDialogue.ExportJson",
                        testsupport::TempDir::readFile(std::string(TEST_SOURCE_DIR) +
                                                       "/res/UI/FubenDialogue.ExportJson"));
        CSceneStandData* pRounds = AddRecord<CSceneStandData>(TABLE_SCENE_STAND, STAGE);
        // The stand number is read before the rounds are rewritten and is then put back into each
        // of them, so only the percentages change and the monsters keep their places.
        const int nStand = pRounds->GetStand(0);
        pRounds->SetRound(0, 40, nStand);
        pRounds->SetRound(1, 70, nStand);
        pRounds->SetRound(2, 100, nStand);
        SetConfigFloat(EConfig_MobFallOffset, FALL_OFFSET);
        SetConfigFloat(EConfig_MobFallTime, FALL_TIME);
        CShakeData* pShake = AddRecord<CShakeData>(TABLE_SHAKE, CDialogueUI::SHAKE_MOB_FALL);
        pShake->SetDuration(0.3f);
        pShake->SetRate(25);
        pShake->SetStrengthY(12.0f);
        CSceneSayData* pSay = AddRecord<CSceneSayData>(TABLE_SCENE_SAY, CDialogueUI::ROUND_TIP_SAY);
        // Entries are numbered in the order they are added: 0 is the armature speaker, 1 the
        // picture speaker. ShowRoundTip's second argument picks one of them, so swapping these
        // lines would break the tip tests.
        pSay->SetData(SPEAKER, "Stay sharp!");
        pSay->SetData(WATER_HERO, "Another wave.");
        CCardParam* pSpeaker = CardRecord(SPEAKER, 9, CCardParam::CARD_KIND_HERO, 100.0f, 10.0f, 1);
        pSpeaker->SetArmatureFile("Armature/hero_1001.ExportJson");
        pSpeaker->SetArmatureAction("stand");
        AddRecord<CCardParam>(TABLE_CARD, WATER_HERO)->SetImage1("card.png");
    }

    void DeliverRounds(int nRoundCount)
    {
        // Each round gets the same two monsters. Their places 1 and 2 are the stand's slots 7 and
        // 8, which the fall checks read.
        std::vector<std::vector<std::pair<int, int>>> vRounds(nRoundCount, {{THUNDER_MOB, 1}, {FIRE_MOB, 2}});
        Deliver(30022, BattleParamBody(STAGE, nRoundCount, vRounds, {{WATER_HERO, 1}, {FIRE_HERO, 2}}));
    }
    // Enters the fight and lets its first hand-over and fall run out.
    void EnterAndSettle()
    {
        DeliverRounds(1);
        // Three seconds outlast the 1.5 s count, the fall from 1.2 s to 1.8 s and the 0.3 s shake
        // after it, so a test starts with the monsters at home and 40 as the value shown last.
        RunFor(3.0f);
    }

    static CDialogueUI* Overlay() { return CUIManager::m_pInstance->FindUI<CDialogueUI>(EUIType_DialogueUI); }
    static CAnswerUI* AnswerScreen() { return CUIManager::m_pInstance->FindUI<CAnswerUI>(EUIType_AnswerUI); }
    // The answer screen may not be registered yet, so a missing screen counts as not shown.
    static bool AnswerShown() { return AnswerScreen() != nullptr && AnswerScreen()->GetVisible(); }
    // Drops the fraction of the percentage, so the result can be compared with the whole number in
    // the text label.
    static int Bar() { return static_cast<int>(Overlay()->GetProgressBar()->getPercent()); }
    static std::string Number() { return Overlay()->GetProgressText()->getString(); }
    static bool ProgressShown()
    {
        return Overlay()->GetRootWidget()->getWidgetChildByTag(CDialogueUI::TAG_PROGRESS_PANEL)->isVisible();
    }
    static engine::Widget* ProgressMark()
    {
        return Overlay()
            ->GetRootWidget()
            ->getWidgetChildByTag(CDialogueUI::TAG_PROGRESS_PANEL)
            ->getWidgetChildByTag(CDialogueUI::TAG_PROGRESS_MARK);
    }
    float MobY(int nSlot) { return Stand()->GetCardPanel(nSlot)->getPositionY(); }
    // Reads as the zero vector at rest; any other value means that a shake is moving the layer.
    static engine::Vec2 FightLayer() { return CUIManager::m_pInstance->GetBaseLayer()->getPosition(); }

    // Seconds from now until monster slot 7 is raised for its fall; -1 when it is not within
    // fSeconds.
    float TimeToFall(float fSeconds)
    {
        const float fStart = m_fNow;
        // Home is the height at the moment of the call, so the monster must be standing still in
        // its place. Called during a fall, this would take a raised height as home and miss the
        // next one.
        const float fHome = MobY(7);
        // The raise is a jump of 300 points, so passing 150 above home marks the frame in which it
        // happens.
        if (!RunUntil([&] { return MobY(7) > fHome + FALL_OFFSET / 2.0f; }, fSeconds))
            return -1.0f;
        return m_fNow - fStart;
    }
};

} // namespace

TEST_F(DialogueUITest,
       TheRoundsProgressCountsInOneAndAHalfSecondsWhileTheMonstersFallThenTheAnswerScreenTakesOver)
{
    DeliverRounds(1);
    ASSERT_NE(nullptr, Overlay());
    EXPECT_TRUE(Overlay()->GetVisible());
    EXPECT_TRUE(ProgressShown());
    EXPECT_EQ(40, Overlay()->GetShowProgress());
    // The round start's tip: the speaker's armature in the portrait.
    EXPECT_EQ("Stay sharp!", Overlay()->GetTipText()->getString());
    EXPECT_NE(nullptr,
              CGameLogicMgr::m_pInstance->GetCardArmatureMgr()->GetArmature(Overlay()->GetPortrait()));
    EXPECT_TRUE(Overlay()->GetPortrait()->isVisible());

    const float fHome7 = MobY(7);
    const float fHome8 = MobY(8);
    // Half of the 1.5 s count towards 40 should show about 20; the bounds of 10 and 30 leave room
    // for the step size.
    RunFor(0.75f);
    EXPECT_GT(Bar(), 10);
    EXPECT_LT(Bar(), 30);
    EXPECT_EQ(std::to_string(Bar()), Number());
    EXPECT_FALSE(AnswerShown());
    EXPECT_FLOAT_EQ(fHome7, MobY(7));

    // At 1.2 s both monsters are raised and fall back over 0.6 s.
    RunFor(0.45f + SLACK);
    EXPECT_GT(MobY(7), fHome7 + FALL_OFFSET * 0.8f);
    EXPECT_GT(MobY(8), fHome8 + FALL_OFFSET * 0.8f);
    EXPECT_TRUE(Stand()->GetCardPanel(7)->isVisible());

    // At 1.5 s the count is on its target and the answer screen has taken over.
    ASSERT_TRUE(RunUntil([] { return AnswerShown(); }, 0.3f + SLACK));
    EXPECT_NEAR(1.5f, m_fNow, 2.0f * SLACK);
    EXPECT_EQ(40, Bar());
    EXPECT_EQ("40", Number());
    EXPECT_FALSE(ProgressShown());
    EXPECT_FALSE(Overlay()->GetPortrait()->isVisible());
    EXPECT_TRUE(AnswerScreen()->GetRootWidget()->getWidgetChildByTag(CAnswerUI::TAG_MAIN_PANEL)->isVisible());

    // The fall ends where the monsters belong, and its end shakes the fight layer.
    bool bShook = false;
    RunUntil(
        [&]
        {
            bShook = bShook || FightLayer() != engine::Vec2();
            // The fall ends near 1.8 s and the shake near 2.1 s, so at 2.4 s both the layer and
            // the monsters must be back at rest.
            return m_fNow > 2.4f;
        },
        1.5f);
    EXPECT_TRUE(bShook);
    EXPECT_EQ(engine::Vec2(), FightLayer());
    EXPECT_NEAR(fHome7, MobY(7), 3.0f);
    EXPECT_NEAR(fHome8, MobY(8), 3.0f);

    // The answer screen walked the heroes in and opens the bead choice.
    EXPECT_TRUE(RunUntil([] { return AnswerScreen()->IsBeadChoiceOpen(); }, 5.0f));
}

TEST_F(DialogueUITest, ACountEndsOnItsTargetWhateverTheStepAndCountsOnFromTheValueShownLast)
{
    EnterAndSettle();
    CSceneStandData* pRounds = AddRecord<CSceneStandData>(TABLE_SCENE_STAND, STAGE);
    // Rounds 7 to 9 lie beyond the three that SetUp fills and exist only to give the count chosen
    // targets.
    pRounds->SetRound(7, 47, 0);
    pRounds->SetRound(8, 100, 0);
    pRounds->SetRound(9, 7, 0);
    // The order matters: each start value is the target of the case before it, and the first, 40,
    // is left by EnterAndSettle. For example, 40 to 47 is 7 steps in 1.5 s, about 0.21 s each.
    const struct
    {
        int nIndex;
        int nFrom;
        int nRate;
    } cases[] = {// Steps of 1 every 0.21 s, then of 1 every frame, then 1 % again.
                 {7, 40, 47},
                 {8, 47, 100},
                 // An index past the list counts to 0 at once.
                 {30, 100, 0},
                 {9, 0, 7}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE("round index " + std::to_string(c.nIndex));
        Overlay()->ShowBattleProgress(c.nIndex);
        EXPECT_EQ(c.nRate, Overlay()->GetShowProgress());
        // Two frames in, the bar must still show the old value; a count that restarted from 0
        // would be caught here.
        Step();
        Step();
        EXPECT_EQ(c.nFrom, Bar());
        int nLastBar = Bar();
        bool bOnward = true;
        bool bDone = RunUntil(
            [&]
            {
                // Only upward counts are checked for never stepping back; the case from 100 to 0
                // has to go down.
                bOnward = bOnward && (c.nRate < c.nFrom || Bar() >= nLastBar);
                nLastBar = Bar();
                return Bar() == c.nRate && Number() == std::to_string(c.nRate);
            },
            1.5f + SLACK);
        EXPECT_TRUE(bDone) << "the bar shows " << Bar() << " and the number " << Number();
        EXPECT_TRUE(bOnward);
        // The count ends a step after it shows its target, and hands over.
        EXPECT_TRUE(RunUntil([] { return Overlay()->GetProgressHelper().GetBarEventId() == 0; }, 0.25f));
        EXPECT_EQ(c.nRate, Bar());
        RunFor(1.0f);
    }
}

TEST_F(DialogueUITest, MonstersFallAtOnceInArenaAndTournamentFightsButAfterTheDelayInAPlotFight)
{
    EnterAndSettle();
    CFubenBase* pStage = AddRecord<CFubenBase>(TABLE_FUBEN_BASE, STAGE);
    struct SCase
    {
        int nKind;
        bool bPlot;
        float fDelay;
    };
    // The plot case has to stay last, because the loop enters the plot fight state and never
    // leaves it. It reuses kind 5 to show that the plot fight brings the delay back.
    const SCase cases[] = {{1, false, 1.2f}, {5, false, 0.0f}, {6, false, 0.0f}, {5, true, 1.2f}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE("kind " + std::to_string(c.nKind) + (c.bPlot ? " in the plot fight" : ""));
        pStage->SetSceneType(c.nKind);
        if (c.bPlot)
        {
            // The scripted fight keeps the scene; its start takes the overlay back.
            CGameLogicMgr::m_pInstance->GetClientStateMgr()->EnterState(EClientState_PlotFight);
            ASSERT_EQ(Overlay(), CUIManager::m_pInstance->CreateFubenDialogueUI());
        }
        Overlay()->ShowBattleProgress(0);
        if (c.bPlot)
        {
            EXPECT_FALSE(ProgressShown());
            // The stage's list would give 40 for round 0; the plot fight uses its own first rate
            // instead.
            EXPECT_EQ(CDialogueUI::PLOT_RATE_FIRST, Overlay()->GetShowProgress());
        }
        const float fFall = TimeToFall(2.0f);
        // A fall that never comes returns -1, which is outside the 0.1 s tolerance even for the
        // cases that expect 0.
        EXPECT_NEAR(c.fDelay, fFall, 2.0f * SLACK);
        // Lets the 0.6 s fall finish, since the next TimeToFall takes its home height from where
        // the monster then stands.
        RunFor(2.0f);
    }
}

TEST_F(DialogueUITest, ARoundWithoutALivingMonsterHasNoFallAndNoShake)
{
    EnterAndSettle();
    Flow().ClearMobLiveState();
    Overlay()->ShowBattleProgress(0);
    bool bShook = false;
    // A negative result means the whole 2.5 s went by, well past the 1.2 s delay, without a raise.
    EXPECT_LT(TimeToFall(2.5f), 0.0f);
    RunUntil(
        [&]
        {
            bShook = bShook || FightLayer() != engine::Vec2();
            return false;
        },
        0.5f);
    EXPECT_FALSE(bShook);
    EXPECT_TRUE(AnswerShown());
}

TEST_F(DialogueUITest, AForcedExitDuringTheCountStopsItAndHandsNothingOver)
{
    DeliverRounds(1);
    // Stops short of both the monsters' raise at 1.2 s and the end of the count at 1.5 s, so
    // neither has happened when the exit comes.
    RunFor(0.7f);
    Overlay()->ForceExit();
    const int nStopped = Bar();
    const std::string strStopped = Number();
    EXPECT_LT(nStopped, 40);
    EXPECT_FALSE(ProgressShown());
    EXPECT_EQ(0, Overlay()->GetProgressHelper().GetBarEventId());
    // Besides checking for a fall, this lets 2 s pass, so the comparisons below show that the bar
    // and number stay frozen and no late hand-over arrives.
    EXPECT_LT(TimeToFall(2.0f), 0.0f);
    EXPECT_EQ(nStopped, Bar());
    EXPECT_EQ(strStopped, Number());
    EXPECT_FALSE(AnswerShown());
}

TEST_F(DialogueUITest, AStageWithoutItsRoundListShowsNoProgressButHandsOverAtOnce)
{
    // This stage gets a base record but no round list, so the target falls back to 0.
    const int nBare = STAGE + 1;
    AddStage(nBare)->SetSceneType(1);
    Deliver(30022, BattleParamBody(nBare, 1, {{{THUNDER_MOB, 1}}}, {{WATER_HERO, 1}, {FIRE_HERO, 2}}));
    ASSERT_NE(nullptr, Overlay());
    EXPECT_TRUE(RunUntil([] { return AnswerShown(); }, 3.0f * SLACK));
    EXPECT_EQ(0, Bar());
    // A single space rather than "0" shows that no count wrote to the label.
    EXPECT_EQ(" ", Number());
    EXPECT_EQ(0, Overlay()->GetShowProgress());
    EXPECT_TRUE(RunUntil([] { return AnswerScreen()->IsBeadChoiceOpen(); }, 5.0f));
}

TEST_F(DialogueUITest, TheTreasureBoxStepCountsToTheStagesBoxRateThenTheBoxAppears)
{
    EnterAndSettle();
    CFubenBase* pStage = AddRecord<CFubenBase>(TABLE_FUBEN_BASE, STAGE);
    pStage->SetRate15(55);
    pStage->SetRate25(80);
    // Step 0 counts to "rate1.5", step 1 to "rate2.5", any other stays on the value shown last.
    const int steps[][2] = {{1, 80}, {2, 80}, {0, 55}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE("box step " + std::to_string(step[0]));
        Overlay()->TreaBoxFlow(step[0]);
        EXPECT_EQ(step[1], Overlay()->GetShowProgress());
        Overlay()->ForceExit();
    }

    CAnswerUI* pAnswer = AnswerScreen();
    engine::Widget* pMain = pAnswer->GetRootWidget()->getWidgetChildByTag(CAnswerUI::TAG_MAIN_PANEL);
    // Sets the start of the count back to 40, so the bar has a real distance to cover up to 55.
    Overlay()->SetShowProgress(40);
    // Shown on purpose, so that finding it hidden afterwards proves the box step hid it.
    ProgressMark()->setVisible(true);
    Overlay()->TreaBoxFlow(0);
    EXPECT_FALSE(ProgressMark()->isVisible());
    EXPECT_TRUE(ProgressShown());
    EXPECT_FALSE(pMain->isVisible());
    Step();
    Step();
    EXPECT_EQ(40, Bar());
    ASSERT_TRUE(RunUntil([] { return Overlay()->GetProgressHelper().GetBarEventId() == 0; }, 2.0f));
    EXPECT_EQ(55, Bar());
    EXPECT_FALSE(ProgressShown());
    EXPECT_TRUE(pAnswer->GetVisible());
    EXPECT_TRUE(pMain->isVisible());
    EXPECT_TRUE(RunUntil([&] { return Stand()->IsTreaBoxShown(); }, 3.0f));
}

TEST_F(DialogueUITest, ARoundTipShowsItsSpeakersArmatureOrPicture)
{
    EnterAndSettle();
    CCardArmatureMgr* pArmatures = CGameLogicMgr::m_pInstance->GetCardArmatureMgr();
    engine::ImageView* pPortrait = Overlay()->GetPortrait();
    // Hides the dialogue first, so a visible portrait below can only come from ShowRoundTip.
    Overlay()->SetDialogueVisible(false);
    // Entry 1: a speaker without an armature shows its picture.
    Overlay()->ShowRoundTip(CDialogueUI::ROUND_TIP_SAY, 1);
    EXPECT_EQ("Another wave.", Overlay()->GetTipText()->getString());
    EXPECT_TRUE(pPortrait->isVisible());
    // The picture is loaded in the background; once the loader is idle, a few frames let the
    // finished texture reach the portrait.
    engine::TextureCache::getInstance()->waitForLoaderIdle();
    RunFor(0.1f);
    EXPECT_EQ(nullptr, pArmatures->GetArmature(pPortrait));
    EXPECT_NE(std::string::npos, pPortrait->getTextureFile().find("card.png"));
    // Entry 0 gives the armature back; an entry the row lacks changes nothing.
    Overlay()->ShowRoundTip(CDialogueUI::ROUND_TIP_SAY, 0);
    EXPECT_NE(nullptr, pArmatures->GetArmature(pPortrait));
    // The row holds only entries 0 and 1, and the next row id has no record; both calls must leave
    // the text of entry 0 standing.
    Overlay()->ShowRoundTip(CDialogueUI::ROUND_TIP_SAY, 2);
    Overlay()->ShowRoundTip(CDialogueUI::ROUND_TIP_SAY + 1, 0);
    EXPECT_EQ("Stay sharp!", Overlay()->GetTipText()->getString());
}

TEST_F(DialogueUITest, BossesEnterOnlyInTheLastRound)
{
    CCardParam* pMob = AddRecord<CCardParam>(TABLE_CARD, THUNDER_MOB);
    // Set before the rounds are delivered, because the round start itself decides on the boss
    // entry.
    pMob->SetType(1.0f);
    DeliverRounds(1);
    // The fight start hides the answer screen's panel; the round start's boss entry shows it.
    engine::Widget* pMain = AnswerScreen()->GetRootWidget()->getWidgetChildByTag(CAnswerUI::TAG_MAIN_PANEL);
    EXPECT_TRUE(pMain->isVisible());
    RunFor(3.0f);

    struct SCase
    {
        int nRounds;
        float fMobType;
        bool bEntry;
    };
    // Types 1 and 2 enter as bosses and type 0 does not. With two rounds the fight is still in its
    // first, so the same type 1 monster gets no entry.
    const SCase cases[] = {{1, 1.0f, true}, {1, 2.0f, true}, {2, 1.0f, false}, {1, 0.0f, false}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.nRounds) + " rounds, type " + std::to_string(c.fMobType));
        pMob->SetType(c.fMobType);
        Fight().SetRoundCount(c.nRounds);
        // Hidden again for each case, so the panel's visibility right after the call tells whether
        // the entry ran.
        AnswerScreen()->SetAnswerMainPanelVisible(false);
        Overlay()->PlayBossAppearEffect();
        EXPECT_EQ(c.bEntry, pMain->isVisible());
    }
}
