#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/BattleFixture.h"

#include "Support/Utility.h"
#include "UI/arena/ArenaParticipantAnswerUI.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerLoadBar.h"
#include "UI/quiz/AnswerLoadText.h"
#include "UI/quiz/AnswerMgr.h"
#include "UI/quiz/AnswerUI.h"
#include "arena/ArenaHelper.h"
#include "battle/BattleData.h"
#include "game/ClientStateMgr.h"
#include "player/DynamicData.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"
#include "tables/Question.h"

namespace
{

using testsupport::BattleTest;

// The skill trigger, the countdown, the judgement's right position and the bead colours
// of an answer screen without its layout (no controls, no battle scene).
class AnswerExchangeTest : public BattleTest
{
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        CUIManager::m_pInstance = new CUIManager();
        m_pAnswer = new CAnswerUI();
        CUIManager::m_pInstance->_RegistUI(EUIType_AnswerUI, m_pAnswer);
        CGameLogicMgr::m_pInstance->GetClientStateMgr()->EnterState(EClientState_Fight);
        SetConfigFloat(EConfig_EnterFightTimeScale, 1.0f);
        SeedRandom(29);
    }

    // Every fight starts with a fresh screen, so the limit is read again.
    void FreshScreen()
    {
        CUIManager::m_pInstance->_ReleaseUI(EUIType_AnswerUI);
        m_pAnswer = new CAnswerUI();
        CUIManager::m_pInstance->_RegistUI(EUIType_AnswerUI, m_pAnswer);
    }
    CAnswerMgr& Trigger() { return *CGameLogicMgr::m_pInstance->GetAnswerMgr(); }
    // The casters of the pending uses, in order.
    std::vector<int> Casters()
    {
        std::vector<int> vCasters;
        for (const CBattleData* pData : Flow().GetBattleDataList())
            vCasters.push_back(pData->m_nCasterPos);
        return vCasters;
    }

    CAnswerUI* m_pAnswer = nullptr;
};

TEST_F(AnswerExchangeTest, HeroesOfTheBeadsSetActInSlotOrder)
{
    AddSkill(101, {{2, 1, {1}, 1, {1.0f}}});
    AddSkill(201, {{2, 1, {1}, 1, {1.0f}}});
    UseAttackFormula(1);
    PutHero(1, 1, 1000, 10, 1, 101);
    PutHero(2, 2, 1000, 10, 2, 101);
    PutHero(3, 3, 1000, 10, 3, 101);
    PutMonster(1, 900, 5000, 10, 1, 201);
    Player().GetClientBattleCache()->AppendParam(0, 1, 900);

    // Set 5 holds elements 1 and 3.
    Trigger().PlayerUseSkill(5);
    EXPECT_EQ((std::vector<int>{1, 3}), Casters());
    // The preview counts the set's heroes, dead or alive.
    EXPECT_EQ(Trigger().GetPlayerSkillHurt(1) + Trigger().GetPlayerSkillHurt(3),
              Trigger().GetPlayerSkillHurt(5));
}

TEST_F(AnswerExchangeTest, BeadChangeListsAreDrawnOverTheirWeightsAndNeverForEver)
{
    CSkillParam* pCovered = AddSkill(301, {{1, 1, {1}, 1, {1.0f}}});
    pCovered->AddChangePropData(0, {5, 6}, {100.0f, 0.0f});
    CSkillParam* pUncovered = AddSkill(302, {{1, 1, {1}, 1, {1.0f}}});
    pUncovered->AddChangePropData(0, {4, 6}, {0.0f, 0.0f});

    EXPECT_TRUE(CAnswerMgr::IsChangeQuestionSkill(301));
    EXPECT_EQ((std::vector<int>{5, 5, 5, 5}), CAnswerMgr::GetChangePropList(301));
    // Weights that cover no roll take the first pair's set instead of drawing for ever.
    EXPECT_EQ((std::vector<int>{4, 4, 4, 4}), CAnswerMgr::GetChangePropList(302));
    EXPECT_TRUE(CAnswerMgr::GetChangePropList(999).empty());
}

TEST_F(AnswerExchangeTest, CountdownPhasesFollowThePerfectWindowAndRunInRealSeconds)
{
    struct SCase
    {
        const char* szWhat;
        float fLimit;
        float fScale;
        // Real seconds at which phases 2 and 3 begin and the time-out comes.
        float fSecond;
        float fThird;
        float fEnd;
    };
    const SCase cases[] = {
        {"limit 30", 30.0f, 1.0f, 5.0f, 20.0f, 30.0f},
        // At or below ten seconds the middle phase lasts one tick.
        {"limit 10", 10.0f, 1.0f, 5.0f, 5.125f, 10.0f},
        {"time scale 2", 30.0f, 2.0f, 5.0f, 20.0f, 30.0f},
    };
    SetConfigFloat(EConfig_PerfectWindow, 5.0f);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        FreshScreen();
        SetConfigFloat(EConfig_AnswerTimeLimit, c.fLimit);
        SetConfigFloat(EConfig_EnterFightTimeScale, c.fScale);
        m_pAnswer->BeginCountDown();
        const float fStep = 0.125f;
        float fSecond = -1.0f;
        float fThird = -1.0f;
        float fEnd = -1.0f;
        for (int i = 1; i <= 400 && fEnd < 0.0f; ++i)
        {
            // The scheduler hands the screen scaled time.
            m_pAnswer->FrameOnMove(fStep * c.fScale);
            const float fNow = static_cast<float>(i) * fStep;
            if (fSecond < 0.0f && m_pAnswer->GetCountDownPhase() == 2)
                fSecond = fNow;
            if (fThird < 0.0f && m_pAnswer->GetCountDownPhase() == 3)
                fThird = fNow;
            if (m_pAnswer->GetCountDownPhase() == 0)
                fEnd = fNow;
        }
        EXPECT_NEAR(c.fSecond, fSecond, 0.001f);
        EXPECT_NEAR(c.fThird, fThird, 0.001f);
        EXPECT_NEAR(c.fEnd, fEnd, 0.001f);
        // A time-out adds the whole limit to the fight's answer time.
        EXPECT_FLOAT_EQ(c.fLimit, m_pAnswer->GetAnswerTime());
    }
}

TEST_F(AnswerExchangeTest, CountdownPausesAndALimitNotAboveZeroTimesOutAtOnce)
{
    SetConfigFloat(EConfig_AnswerTimeLimit, 30.0f);
    SetConfigFloat(EConfig_PerfectWindow, 5.0f);
    m_pAnswer->BeginCountDown();
    m_pAnswer->FrameOnMove(3.0f);
    m_pAnswer->PauseCountDown(true);
    m_pAnswer->FrameOnMove(10.0f);
    EXPECT_FLOAT_EQ(3.0f, m_pAnswer->GetCountDownElapsed());
    m_pAnswer->PauseCountDown(false);
    m_pAnswer->FrameOnMove(1.0f);
    EXPECT_FLOAT_EQ(4.0f, m_pAnswer->GetCountDownElapsed());
    EXPECT_EQ(1, m_pAnswer->GetCountDownPhase());

    for (float fLimit : {0.0f, -5.0f})
    {
        FreshScreen();
        SetConfigFloat(EConfig_AnswerTimeLimit, fLimit);
        m_pAnswer->BeginCountDown();
        m_pAnswer->FrameOnMove(0.016f);
        EXPECT_EQ(0, m_pAnswer->GetCountDownPhase()) << fLimit;
    }
}

TEST_F(AnswerExchangeTest, TheRightPositionIsWhereTheRightValueStands)
{
    CQuestion* pQuestion = AddRecord<CQuestion>(TABLE_QUESTION, 40);
    pQuestion->SetRightAnswer(2);
    struct SCase
    {
        SQuestion question;
        int nPos;
    };
    const SCase cases[] = {
        {{40, {3, 2, 1, 4}}, 1},
        // Fewer than four options were drawn: no right position.
        {{40, {0, 0, 0, 0}}, -1},
        {{41, {3, 2, 1, 4}}, -1},
    };
    for (const SCase& c : cases)
    {
        m_pAnswer->SetQuestion(c.question, 0);
        m_pAnswer->SetCurQuestion(0);
        EXPECT_EQ(c.nPos, m_pAnswer->GetRightAnswerPos());
    }
    // Judging with no right position marks nothing and still finishes the answer.
    m_pAnswer->SetTreaBoxQuestion(true);
    m_pAnswer->IsRight(0, 41, 1, 0);
    EXPECT_FALSE(m_pAnswer->IsTreaBoxQuestion());
    m_pAnswer->AnswerTimeOver();
}

TEST_F(AnswerExchangeTest, BeadColoursFollowTheStageWeights)
{
    std::set<int> seenHalf;
    std::set<int> seenShort;
    for (int i = 0; i < 200; ++i)
    {
        seenHalf.insert(CAnswerUI::GetBeadInitRandProp({50, 50}));
        seenShort.insert(CAnswerUI::GetBeadInitRandProp({30}));
    }
    EXPECT_EQ((std::set<int>{1, 2}), seenHalf);
    // Rolls above the weights' sum give set 0.
    EXPECT_EQ((std::set<int>{0, 1}), seenShort);

    CFubenBase* pStage = AddRecord<CFubenBase>(TABLE_FUBEN_BASE, 77);
    pStage->SetBeadOdds(0, 100, 0);
    Numbers().SetSlot(CDynamicData::SLOT_CUR_FUBEN, 77);
    m_pAnswer->SetChosenBeadIndex(2);
    for (int i = 0; i < 50; ++i)
    {
        EXPECT_EQ(2, CAnswerUI::RandPropOneColorNum(pStage));
        m_pAnswer->HeroPropRandChosed();
        EXPECT_GE(m_pAnswer->GetBeadProp(2), 4);
        EXPECT_LE(m_pAnswer->GetBeadProp(2), 6);
    }
}

TEST_F(AnswerExchangeTest, BeadChangesPickFromTheListAndOpenTheChoiceWhenDone)
{
    for (int i = 0; i < CAnswerUI::BEAD_COUNT; ++i)
        m_pAnswer->SetBeadProp(i, 3);
    // An empty list or a count outside 1 to 4 changes nothing.
    m_pAnswer->SetPropBeadWidgetTouchEnable(false);
    m_pAnswer->ChangeBeadProp({}, 4, 17);
    EXPECT_TRUE(m_pAnswer->IsPropBeadWidgetTouchEnabled());
    m_pAnswer->ChangeBeadProp({5}, 0, 17);
    m_pAnswer->ChangeBeadProp({5}, 5, 17);
    for (int i = 0; i < CAnswerUI::BEAD_COUNT; ++i)
        EXPECT_EQ(3, m_pAnswer->GetBeadProp(i));

    // The same set as every bead: the second pass changes count beads anyway. The action
    // cannot be made, so each change ends at once and the choice opens.
    m_pAnswer->SetPropBeadWidgetTouchEnable(false);
    m_pAnswer->ChangeBeadProp({3}, 2, 17);
    EXPECT_EQ(0, m_pAnswer->GetRunningBeadChanges());
    EXPECT_TRUE(m_pAnswer->IsPropBeadWidgetTouchEnabled());

    m_pAnswer->ChangeBeadProp({5}, 2, 17);
    int nChanged = 0;
    for (int i = 0; i < CAnswerUI::BEAD_COUNT; ++i)
        nChanged += m_pAnswer->GetBeadProp(i) == 5 ? 1 : 0;
    EXPECT_EQ(2, nChanged);
}

} // namespace

namespace
{

// A battle scene without its layout: no panel can move, so no step may wait for a move's end.
TEST_F(AnswerExchangeTest, AnExchangeGoesOnWhenNoMoveCanCarryItsEnd)
{
    CStandUI* pStand = new CStandUI();
    CUIManager::m_pInstance->_RegistUI(EUIType_StandUI, pStand);
    AddSkill(101, {{2, 1, {1}, 1, {1.0f}}});
    UseAttackFormula(1);
    PutHero(1, 1, 1000, 10, 1, 101);
    PutMonster(1, 900, 5000, 10, 1, 201);

    // The entry with no hero-entry row and no sixth panel ends in the bead choice.
    m_pAnswer->StartBattleRound();
    pStand->HeroShowRules();
    EXPECT_TRUE(m_pAnswer->IsBeadChoiceOpen());

    // After a right answer the drop into the fight starts the exchange at once.
    m_pAnswer->SetChosenProp(1);
    pStand->MoveDownHeroCardOnAnswerEffectDone(10);
    EXPECT_EQ((std::vector<int>{1}), Casters());
}

} // namespace

namespace
{

TEST(AnswerLoadTest, TheCountdownWidgetsShowWhatIsLeftInTenths)
{
    EXPECT_EQ(100, CAnswerLoadBar::PercentAfter(0, 30));
    EXPECT_EQ(50, CAnswerLoadBar::PercentAfter(150, 30));
    EXPECT_EQ(0, CAnswerLoadBar::PercentAfter(300, 30));
    // A limit not above 0 has nothing to divide.
    EXPECT_EQ(0, CAnswerLoadBar::PercentAfter(5, 0));
    EXPECT_EQ("30.0", CAnswerLoadText::TextAfter(0, 30));
    EXPECT_EQ("00.5", CAnswerLoadText::TextAfter(295, 30));
}

} // namespace

namespace
{

// The exchange starts when the heroes have dropped into the fight: who strikes depends on the
// answer and on the fight kind. A scene without panels lets it start at once.
TEST_F(AnswerExchangeTest, WhoStrikesDependsOnTheAnswerAndTheFightKind)
{
    CStandUI* pStand = new CStandUI();
    CUIManager::m_pInstance->_RegistUI(EUIType_StandUI, pStand);
    AddSkill(101, {{2, 1, {1}, 1, {1.0f}}});
    AddSkill(201, {{1, 1, {}, 1, {1.0f}}});
    UseAttackFormula(1);
    PutHero(1, 1, 1000, 10, 1, 101);
    CardRecord(1, 1, CCardParam::CARD_KIND_HERO, 1000, 10, 1)->SetPerfectAnswer(101);
    CCardData* pMob = PutMonster(1, 900, 5000, 10, 1, 201);
    CardRecord(900, 0, CCardParam::CARD_KIND_MONSTER, 5000, 10, 1)->SetPvpSkill1(201);
    Flow().AddPlayerLiveState(1);
    Flow().AddMobLiveState(7);
    Player().GetClientBattleCache()->AppendParam(0, 1, 900);
    Fight().SetRoundIndex(0);
    m_pAnswer->SetChosenProp(1);
    struct SCase
    {
        const char* szWhat;
        int nKind;
        bool bRight;
        bool bOtherRight;
        std::vector<int> vCasters;
    };
    const SCase cases[] = {
        {"normal, right", 1, true, false, {1, 7}},
        {"normal, wrong", 1, false, false, {7}},
        {"PvP, both wrong", 7, false, false, {}},
        {"PvP, only the opponent right", 7, false, true, {7}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        Flow().ClearBattleData();
        Numbers().SetSlot(CDynamicData::SLOT_FIGHT_KIND, c.nKind);
        Fight().SetOtherCurRoundRight(c.bOtherRight);
        // The monster's common skill is due.
        pMob->GetBattleParam().m_nSkillRound = 1;
        m_pAnswer->FinishAnswer(c.bRight);
        // Nothing can play: the right/wrong effect's end comes with the next frame at the latest.
        m_pAnswer->RWEndContinue();
        std::vector<int> vCasters = Casters();
        EXPECT_EQ(c.vCasters, vCasters);
    }
}

} // namespace

namespace
{

TEST_F(AnswerExchangeTest, TheRecommendedBeadIsTheFirstOfTheMostDamagingForLowLevels)
{
    PutEqualHurtHeroes();
    Flow().AddMobLiveState(7);
    const int aSets[] = {3, 1, 2, 3};
    for (int i = 0; i < CAnswerUI::BEAD_COUNT; ++i)
        m_pAnswer->SetBeadProp(i, aSets[i]);
    ASSERT_GT(Trigger().GetPlayerSkillHurt(1), 0);
    ASSERT_EQ(Trigger().GetPlayerSkillHurt(1), Trigger().GetPlayerSkillHurt(2));

    Numbers().SetSlot(0, 1);
    m_pAnswer->ChoseMaxHurtBead();
    EXPECT_EQ(1, m_pAnswer->GetRecommendBead());
    Numbers().SetSlot(0, 10);
    m_pAnswer->ChoseMaxHurtBead();
    EXPECT_EQ(-1, m_pAnswer->GetRecommendBead());
}

} // namespace

namespace
{

TEST_F(AnswerExchangeTest, AnArenaExchangeTellsTheArenaOfTheChoice)
{
    // The arena's answer panel, without a layout: a new question resets its slides and the
    // answered flag.
    CArenaParticipantAnswerUI* pPanel = new CArenaParticipantAnswerUI();
    CUIManager::m_pInstance->_RegistUI(EUIType_ArenaParticipantAnswerUI, pPanel);
    CArenaHelper* pArena = Player().GetArenaHelper();
    Numbers().SetSlot(CDynamicData::SLOT_FIGHT_KIND, 5);
    pPanel->SetSlideCount(7);
    pArena->SetIsAnswered(true);
    m_pAnswer->ChoseHeroManage(0);
    EXPECT_EQ(0, pPanel->GetSlideCount());
    m_pAnswer->AnswerTimeOver();
    EXPECT_FALSE(m_pAnswer->IsCanAnswer());

    // Outside the arena it is not asked.
    Numbers().SetSlot(CDynamicData::SLOT_FIGHT_KIND, 1);
    pPanel->SetSlideCount(7);
    m_pAnswer->ChoseHeroManage(1);
    EXPECT_EQ(7, pPanel->GetSlideCount());
}

} // namespace

namespace
{

TEST_F(AnswerExchangeTest, AnAngerSkillStartedFromTheScreenIsRecordedAndFought)
{
    AddSkill(101, {{2, 1, {1}, 1, {1.0f}}});
    UseAttackFormula(1);
    PutHero(1, 1, 1000, 10, 1, 101);
    PutMonster(1, 900, 5000, 10, 1);
    m_pAnswer->StartActiveSkill(1, 101);
    EXPECT_TRUE(Flow().IsCardUseActiveSkill(1));
    EXPECT_EQ((std::vector<int>{1}), Casters());
}

} // namespace
