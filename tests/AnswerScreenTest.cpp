/*
 * Drives the answer screen through whole question rounds on real layouts and checks what the
 * player would see and what the fight records. The fixture builds both screens, fills the config
 * tables with a text, a picture and a true/false question, and puts heroes and a monster in place.
 * Tests then put a question on bead 0, step the director by fixed frames so moves and countdowns
 * advance, answer, and read widgets, answer state and fight counters. Time passes only through
 * those steps, so a check made before the next step sees the state the call itself left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/BattleSceneFixture.h"

#include "engine/Director.h"
#include "engine/ImageView.h"
#include "engine/LayoutReader.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Widget.h"

#include "UI/battle/StandUI.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/ClientBattleCache.h"
#include "game/ClientStateMgr.h"
#include "game/Player.h"
#include "player/DynamicData.h"
#include "quiz/AnswerStatistical.h"
#include "tables/AnswerTextData.h"
#include "tables/ConfigMgr.h"
#include "tables/HeroAppearData.h"
#include "tables/NoviceQuestion.h"
#include "tables/Question.h"

namespace
{

const float FRAME = 1.0f / 60.0f;

// The answer screen and the battle scene built from the repository's layouts over a running
// director, the fight of two heroes (elements 1 and 2) against one monster.
class AnswerScreenTest : public testsupport::BattleSceneTest
{
protected:
    // Row ids in the question table. SetUp adds a row for each, and a test picks one as the first
    // member of its SQuestion.
    static constexpr int TEXT_QUESTION = 40;
    static constexpr int PICTURE_QUESTION = 41;
    static constexpr int TRUE_FALSE_QUESTION = 42;

    // The order matters: the base fixture comes first because the layout roots are added to its
    // scene, and the manager must exist before either screen is registered with it. A failed
    // ASSERT here keeps gtest from running the test body, so tests can use the roots and screens
    // without null checks.
    void SetUp() override
    {
        BattleSceneTest::SetUp();
        CUIManager::m_pInstance = new CUIManager();
        m_pStandRoot = engine::LayoutReader::widgetFromJsonFile("UI/StandUI.ExportJson");
        m_pAnswerRoot = engine::LayoutReader::widgetFromJsonFile("UI/AnswerUI.ExportJson");
        ASSERT_NE(nullptr, m_pStandRoot);
        ASSERT_NE(nullptr, m_pAnswerRoot);
        m_pScene->addChild(m_pStandRoot);
        m_pScene->addChild(m_pAnswerRoot);
        m_pStand = new CStandUI();
        m_pStand->InitUI(m_pStandRoot);
        CUIManager::m_pInstance->_RegistUI(EUIType_StandUI, m_pStand);
        m_pAnswer = new CAnswerUI();
        ASSERT_TRUE(m_pAnswer->InitUI(m_pAnswerRoot));
        CUIManager::m_pInstance->_RegistUI(EUIType_AnswerUI, m_pAnswer);
        CGameLogicMgr::m_pInstance->GetClientStateMgr()->EnterState(EClientState_Fight);

        // The three times are spaced for the judgement cases: an answer at once falls inside the 5
        // second perfect window, one after 6 more seconds falls outside it, and both stay well
        // below the limit of 30.
        SetConfigFloat(EConfig_EnterFightTimeScale, 1.0f);
        SetConfigFloat(EConfig_AnswerTimeLimit, 30.0f);
        SetConfigFloat(EConfig_PerfectWindow, 5.0f);
        // Options come in along rows 9 and 13 in a tenth of a second.
        for (int nRule : {9, 13})
        {
            CHeroAppearData* pRow = AddRecord<CHeroAppearData>(TABLE_HERO_APPEAR, nRule);
            // One move for each of the four options, in order; the index k sets the end point, so
            // they finish at x 0, 100, 200 and 300.
            for (int k = 0; k < 4; ++k)
            {
                StructShowHeroRule move;
                move.ptStart = engine::Vec2(0.0f, 0.0f);
                move.ptEnd = engine::Vec2(100.0f * static_cast<float>(k), 100.0f);
                move.fTime = 0.1f;
                pRow->SetShowHeroRuleInfo(move);
            }
        }
        // Option values count from 1 into this list: an option holding 3 shows "three". Questions
        // reach the row through SetTextId(5).
        CAnswerTextData* pTexts = AddRecord<CAnswerTextData>(TABLE_ANSWER_TEXT, 5);
        for (const char* szText : {"one", "two", "three", "four", "five", "six", "seven"})
            pTexts->SetAnswerTextData(szText);
        CAnswerTextData* pPictures = AddRecord<CAnswerTextData>(TABLE_ANSWER_IMAGE, 6);
        for (const char* szPicture : {"a.png", "b.png", "c.png", "d.png"})
            pPictures->SetAnswerTextData(szPicture);
        CQuestion* pText = AddRecord<CQuestion>(TABLE_QUESTION, TEXT_QUESTION);
        pText->SetQuestion("Which one?");
        pText->SetTextId(5);
        // The right answer is an option value, not a position. With options 3, 2, 1, 4 the value 2
        // stands at position 1, and that is the option to touch.
        pText->SetRightAnswer(2);
        pText->SetAuthor("Ada");
        pText->SetRightOdds(64);
        // Has neither question text nor author, which is what makes the screen fall back to the
        // picture and drop the name frame.
        CQuestion* pPicture = AddRecord<CQuestion>(TABLE_QUESTION, PICTURE_QUESTION);
        pPicture->SetQuestionImage("q.png");
        pPicture->SetImageId(6);
        pPicture->SetRightAnswer(3);
        CQuestion* pTrueFalse = AddRecord<CQuestion>(TABLE_QUESTION, TRUE_FALSE_QUESTION);
        pTrueFalse->SetQuestion("True?");
        pTrueFalse->SetClass(QUESTION_CLASS_TRUE_FALSE);
        // With this value the true button is the right one; the true or false test depends on it.
        pTrueFalse->SetAnswer1(2);

        PutHero(1, 1, 1000, 10, 1);
        PutHero(2, 2, 1000, 10, 2);
        PutMonster(1, 900, 1000, 10, 3);
        Flow().AddPlayerLiveState(1);
        Flow().AddPlayerLiveState(2);
        Flow().AddMobLiveState(7);
    }

    // Steps whole frames up to the given time. Stopping half a frame early absorbs float drift in
    // the sum: 0.1 seconds gives a bound of about 0.092 and exactly 6 steps, not a possible
    // seventh. Zero seconds gives a negative bound and no step at all.
    void RunFor(float fSeconds)
    {
        for (float t = 0.0f; t < fSeconds - FRAME * 0.5f; t += FRAME)
            engine::Director::getInstance()->step(FRAME);
    }
    engine::Widget* TopicPanel() const
    {
        return m_pAnswerRoot->getWidgetChildByTag(CAnswerUI::TAG_TOPIC_HOLDER)
            ->getWidgetChildByTag(CAnswerUI::TAG_TOPIC_PANEL);
    }
    engine::Widget* MainChild(int nTag) const
    {
        return m_pAnswerRoot->getWidgetChildByTag(CAnswerUI::TAG_MAIN_PANEL)->getWidgetChildByTag(nTag);
    }
    engine::Widget* Topic(int nTag) const { return TopicPanel()->getWidgetChildByTag(nTag); }
    // The tag must belong to a text widget, since the cast yields null for any other kind and the
    // result is used directly.
    std::string TopicText(int nTag) const { return dynamic_cast<engine::Text*>(Topic(nTag))->getString(); }
    // Bead 0 holds the question; its options come in and the countdown starts.
    void Ask(const SQuestion& question)
    {
        m_pAnswer->SetChosenProp(1);
        m_pAnswer->SetQuestion(question, 0);
        m_pAnswer->SetCurQuestion(0);
        m_pAnswer->ShowQuestContent(0);
        m_pAnswer->ShowChose(0);
        RunFor(0.3f);
    }

    engine::Widget* m_pStandRoot = nullptr;
    engine::Widget* m_pAnswerRoot = nullptr;
    CStandUI* m_pStand = nullptr;
    CAnswerUI* m_pAnswer = nullptr;
};

TEST_F(AnswerScreenTest, TheLayoutHoldsEveryControlTheScreenBinds)
{
    // The tags are written as numbers so that the layout file itself is held to them; the streamed
    // tag names the missing control when a check fails.
    for (int nTag : {1, 2, 3, 4, 5, 6, 7, 8, 24, 25, 26, 27, 762, 758, 307, 527, 592, 593, 847, 944, 1160})
        EXPECT_NE(nullptr, MainChild(nTag)) << nTag;
    for (int nTag : {17, 1328, 50, 72, 457, 73, 658, 659, 74, 765, 766, 459, 854, 855})
        EXPECT_NE(nullptr, Topic(nTag)) << nTag;
    // The question panel starts hidden and the true and false buttons out of the way.
    EXPECT_FALSE(TopicPanel()->isVisible());
}

TEST_F(AnswerScreenTest, AQuestionShowsItsTextOrItsPictureWithAuthorAndAccuracy)
{
    // The first option holds 3, so the check further down expects the third text on it, not the
    // first.
    Ask({TEXT_QUESTION, {3, 2, 1, 4}});
    EXPECT_TRUE(Topic(CAnswerUI::TAG_QUESTION_TEXT)->isVisible());
    EXPECT_EQ("Which one?", TopicText(CAnswerUI::TAG_QUESTION_TEXT));
    EXPECT_FALSE(Topic(CAnswerUI::TAG_QUESTION_PIC)->isVisible());
    EXPECT_TRUE(Topic(CAnswerUI::TAG_AUTHOR_FRAME)->isVisible());
    EXPECT_EQ("64%", TopicText(CAnswerUI::TAG_ACCURACY));
    // The options show their texts and open answering when they have come in.
    EXPECT_EQ("three", dynamic_cast<engine::Text*>(MainChild(1)->getWidgetChildByTag(1))->getString());
    EXPECT_TRUE(m_pAnswer->IsCanAnswer());
    EXPECT_EQ(1, m_pAnswer->GetCountDownPhase());
    // This question was never answered, so its countdown is still running and has to end before
    // the next one is asked.
    m_pAnswer->CancelCoutDown();

    // No text: the picture with its background; no author: no name frame.
    Ask({PICTURE_QUESTION, {1, 2, 3, 4}});
    EXPECT_FALSE(Topic(CAnswerUI::TAG_QUESTION_TEXT)->isVisible());
    EXPECT_TRUE(Topic(CAnswerUI::TAG_QUESTION_PIC)->isVisible());
    EXPECT_TRUE(Topic(CAnswerUI::TAG_QUESTION_PIC_BG)->isVisible());
    EXPECT_FALSE(Topic(CAnswerUI::TAG_AUTHOR_FRAME)->isVisible());
    EXPECT_TRUE(MainChild(CAnswerUI::TAG_PIC_OPTION_FIRST)->isVisible());
}

TEST_F(AnswerScreenTest, NoviceOptionsOutsideOneToFourAreRepaired)
{
    CNoviceQuestion* pNovice = AddRecord<CNoviceQuestion>(TABLE_NOVICE_QUESTION, 7);
    pNovice->SetQuestion("Novice");
    pNovice->SetTextId(5);
    pNovice->SetRightAnswer(1);
    // The slot holds the row id of the novice question added above; the draw on the next line must
    // find it, which the ASSERT confirms before anything relies on it.
    Numbers().SetSlot(CDynamicData::SLOT_NOVICE_QUESTIONS, 7);
    CGameLogicMgr::m_pInstance->GetAnswerRandMgr()->RandPlayerNoviceQuestion(Player().GetAnswerInfo());
    ASSERT_TRUE(CGameLogicMgr::m_pInstance->GetAnswerRandMgr()->IsNoviceTreaBoxQuestion());
    m_pAnswer->SetTreaBoxQuestion(true);
    // The two sevens are unrelated: the first is the question's row id, the second an option value
    // outside 1 to 4. The values 2, 3 and 4 are already in use, which leaves 1.
    Ask({7, {7, 2, 3, 4}});
    // 3 is taken by the third option, so the first becomes the one value left.
    const SQuestion& question = m_pAnswer->GetQuestion(0);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), std::vector<int>(question.m_aOption, question.m_aOption + 4));
    EXPECT_EQ("Novice", TopicText(CAnswerUI::TAG_QUESTION_TEXT));
}

TEST_F(AnswerScreenTest, JudgementMarksTheRightAndTheTouchedOptions)
{
    // nTouched and nRightMark are positions 0 to 3, nKind is 0 for text options and 1 for picture
    // options, and fWait is extra time after Ask.
    struct SCase
    {
        const char* szWhat;
        SQuestion question;
        int nTouched;
        int nKind;
        float fWait;
        int nState;
        int nRightMark; // -1 none
        bool bWrongMark;
    };
    const SCase cases[] = {
        {"right and quick", {TEXT_QUESTION, {3, 2, 1, 4}}, 1, 0, 0.0f, CAnswerUI::ANSWER_PERFECT, 1, false},
        {"right and late", {TEXT_QUESTION, {3, 2, 1, 4}}, 1, 0, 6.0f, CAnswerUI::ANSWER_RIGHT, 1, false},
        {"wrong", {TEXT_QUESTION, {3, 2, 1, 4}}, 0, 0, 0.0f, CAnswerUI::ANSWER_WRONG, 1, true},
        {"no right position", {TEXT_QUESTION, {0, 0, 0, 0}}, 0, 0, 0.0f, CAnswerUI::ANSWER_WRONG, -1, true},
        {"picture, right", {PICTURE_QUESTION, {1, 2, 3, 4}}, 2, 1, 6.0f, CAnswerUI::ANSWER_RIGHT, 2, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        Ask(c.question);
        RunFor(c.fWait);
        // The four options of a kind have consecutive tags, so the first tag plus a position gives
        // the widget.
        const int nFirst = c.nKind == 0 ? CAnswerUI::TAG_TEXT_OPTION_FIRST : CAnswerUI::TAG_PIC_OPTION_FIRST;
        m_pAnswer->ChoseTextOrViewAnswer(MainChild(nFirst + c.nTouched), c.nTouched, c.nKind);
        EXPECT_EQ(c.nState, m_pAnswer->GetAnswerState());
        // Phase 0 shows that answering ended the countdown, which Ask had left in phase 1.
        EXPECT_EQ(0, m_pAnswer->GetCountDownPhase());
        for (int k = 0; k < 4; ++k)
        {
            engine::Widget* pOption = MainChild(nFirst + k);
            EXPECT_EQ(k == c.nRightMark,
                      pOption->getWidgetChildByTag(CAnswerUI::TAG_OPTION_RIGHT)->isVisible())
                << k;
            EXPECT_EQ(c.bWrongMark && k == c.nTouched,
                      pOption->getWidgetChildByTag(CAnswerUI::TAG_OPTION_WRONG)->isVisible())
                << k;
        }
        // Four of the five cases use the same text option widgets, so a mark left showing would
        // fail the checks of the next case.
        m_pAnswer->HideAllRightWrongPic();
        // The exchange is fought and the screen resets before the next question.
        RunFor(5.0f);
    }
}

TEST_F(AnswerScreenTest, AnAnswerCountsTheComboTheAnswersAndTheAnger)
{
    // The rows form one running sequence on the same screen and fight, so their order matters: a
    // wrong answer sets the combo back to 0 but leaves the right count at 2, and the next right
    // answer gives combo 1 and count 3.
    struct SCase
    {
        const char* szWhat;
        int nFightKind;
        bool bRight;
        int nCombo;
        int nRightCount;
    };
    const SCase cases[] = {
        {"right", 1, true, 1, 1},
        {"right again", 1, true, 2, 2},
        {"wrong", 1, false, 0, 2},
        {"PvP right", 7, true, 1, 3},
    };
    int nAnswers = 0;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.szWhat);
        Numbers().SetSlot(CDynamicData::SLOT_FIGHT_KIND, c.nFightKind);
        m_pAnswer->SetQuestion({TEXT_QUESTION, {3, 2, 1, 4}}, 0);
        m_pAnswer->SetCurQuestion(0);
        // The result is passed in directly, with no option touched, so the counters are tested
        // apart from the judgement.
        m_pAnswer->FinishAnswer(c.bRight);
        ++nAnswers;
        EXPECT_EQ(c.nCombo, m_pAnswer->GetConAnswerNum());
        EXPECT_EQ(nAnswers, Fight().GetAnswerCount());
        EXPECT_EQ(c.nRightCount, Fight().GetRightAnswerCount());
        // No result effect can play here, so nothing waits for one: the hand-over follows.
        RunFor(0.1f);
        EXPECT_TRUE(m_pAnswer->IsHandOverDone());
        RunFor(5.0f);
    }
}

TEST_F(AnswerScreenTest, APvpAnswerWaitsOnlyForOpponentEffectsThatStarted)
{
    // The opponent answered right but none of its perfect effects can start here.
    Numbers().SetSlot(CDynamicData::SLOT_FIGHT_KIND, 7);
    Fight().SetOtherCurRoundRight(true);
    SetConfigFloat(EConfig_PerfectWindow, 0.0f);
    m_pAnswer->SetQuestion({TEXT_QUESTION, {3, 2, 1, 4}}, 0);
    m_pAnswer->SetCurQuestion(0);
    // The player's own answer is wrong while the opponent's is right, so the opponent's effects
    // are the ones the hand-over could be left waiting for.
    m_pAnswer->FinishAnswer(false);
    RunFor(0.1f);
    EXPECT_TRUE(m_pAnswer->IsHandOverDone());
}

TEST_F(AnswerScreenTest, TrueOrFalseIsJudgedByTheQuestionsAnswer)
{
    for (bool bTrueButton : {true, false})
    {
        SCOPED_TRACE(bTrueButton);
        // The options are all zero, so the verdict can come only from the question row and the
        // button pressed.
        Ask({TRUE_FALSE_QUESTION, {0, 0, 0, 0}});
        // The buttons need longer than the wait inside Ask to be ready. Together that is about 0.9
        // seconds, still inside the perfect window, hence the perfect result for the true button.
        RunFor(0.6f);
        engine::Widget* pButton = MainChild(bTrueButton ? CAnswerUI::TAG_TRUE : CAnswerUI::TAG_FALSE);
        ASSERT_TRUE(pButton->isVisible());
        EXPECT_TRUE(m_pAnswer->IsCanAnswer());
        // Both buttons go through the same handler, which tells them apart by the widget it is
        // given.
        m_pAnswer->ClickRight(pButton, engine::TOUCH_EVENT_ENDED);
        EXPECT_EQ(bTrueButton ? CAnswerUI::ANSWER_PERFECT : CAnswerUI::ANSWER_WRONG,
                  m_pAnswer->GetAnswerState());
        EXPECT_FALSE(m_pAnswer->IsCanAnswer());
        RunFor(0.6f);
    }
}

TEST_F(AnswerScreenTest, TheRecommendedBeadCarriesOneMarkUntilItStops)
{
    PutEqualHurtHeroes();
    const int aSets[] = {3, 1, 2, 3};
    for (int i = 0; i < CAnswerUI::BEAD_COUNT; ++i)
        m_pAnswer->SetBeadProp(i, aSets[i]);
    Numbers().SetSlot(0, 1);
    // Marks are counted against this starting size, so effects already in the list do not disturb
    // the checks.
    const size_t nBefore = m_pAnswer->GetEffectEvents().size();

    m_pAnswer->ChoseMaxHurtBead();
    EXPECT_EQ(1, m_pAnswer->GetRecommendBead());
    EXPECT_EQ(nBefore + 1, m_pAnswer->GetEffectEvents().size());
    // A monster touch recommends again: the old mark goes, one mark stays.
    m_pAnswer->ChoseMaxHurtBead();
    EXPECT_EQ(nBefore + 1, m_pAnswer->GetEffectEvents().size());
    m_pAnswer->StopRecommendEffect();
    EXPECT_EQ(-1, m_pAnswer->GetRecommendBead());
    EXPECT_EQ(nBefore, m_pAnswer->GetEffectEvents().size());

    // The scripted fight recommends without showing a mark.
    CGameLogicMgr::m_pInstance->GetClientStateMgr()->EnterState(EClientState_PlotFight);
    m_pAnswer->ChoseMaxHurtBead();
    EXPECT_EQ(1, m_pAnswer->GetRecommendBead());
    EXPECT_EQ(nBefore, m_pAnswer->GetEffectEvents().size());
}

TEST_F(AnswerScreenTest, OptionsAndBeadsArePutAtTheStartsOfTheirRules)
{
    for (int nRule : {6, 10})
    {
        CHeroAppearData* pRow = AddRecord<CHeroAppearData>(TABLE_HERO_APPEAR, nRule);
        for (int k = 0; k < 3; ++k)
        {
            StructShowHeroRule move;
            // The x coordinate repeats the rule number, so a widget's position reveals which row
            // it was placed by: 10 for the options, 6 for the beads.
            move.ptStart = engine::Vec2(static_cast<float>(nRule), 10.0f * static_cast<float>(k));
            move.ptEnd = engine::Vec2(500.0f, 500.0f);
            move.fTime = 0.1f;
            pRow->SetShowHeroRuleInfo(move);
        }
    }
    engine::Widget* pLastOption = MainChild(CAnswerUI::TAG_TEXT_OPTION_FIRST + 3);
    // Taken before the moves begin, to prove later that the option without an entry was left
    // alone.
    const engine::Vec2 ptLastOption = pLastOption->getPosition();
    // No frame is stepped between these calls and the checks, so the widgets are still at their
    // start points and not on the way to 500, 500.
    m_pAnswer->AnswerOptionMoveOut();
    m_pAnswer->ChoseHeroWidgetMoveIn();
    for (int k = 0; k < 3; ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_EQ(engine::Vec2(10.0f, 10.0f * static_cast<float>(k)),
                  MainChild(CAnswerUI::TAG_TEXT_OPTION_FIRST + k)->getPosition());
        EXPECT_EQ(engine::Vec2(6.0f, 10.0f * static_cast<float>(k)),
                  MainChild(CAnswerUI::TAG_BEAD_FIRST + k)->getPosition());
    }
    // The fourth has no entry and stays.
    EXPECT_EQ(ptLastOption, pLastOption->getPosition());

    m_pAnswer->ShowAllAnswerHero();
    m_pAnswer->HideAnswerHero(2);
    // Index 4 is one past the last bead, and the loop below expects it to change nothing: bead 2
    // alone is hidden.
    m_pAnswer->HideAnswerHero(4);
    for (int i = 0; i < CAnswerUI::BEAD_COUNT; ++i)
        EXPECT_EQ(i != 2, MainChild(CAnswerUI::TAG_BEAD_FIRST + i)->isVisible()) << i;
    m_pAnswer->SetAnswerText("left", 1);
    // Also one past the last option; the text set on option 1 must still be there afterwards.
    m_pAnswer->SetAnswerText("none", 4);
    engine::Widget* pOption = MainChild(CAnswerUI::TAG_TEXT_OPTION_FIRST + 1);
    EXPECT_EQ("left",
              dynamic_cast<engine::Text*>(pOption->getWidgetChildByTag(CAnswerUI::TAG_TEXT_OPTION_FIRST + 1))
                  ->getString());
}

} // namespace
