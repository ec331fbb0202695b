/*
 * Drives three pieces of quiz state directly, without any screen: the round state of a fight, the
 * counters of right and total answers, and the stored exam positions. Steps within a test build on
 * each other, so later expectations depend on the pushes and decrements above them. Talent,
 * question and config records are added to the tables before the calls whose results depend on
 * them.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "support/PlayerFixture.h"

#include "UI/quiz/AnswerInfo.h"
#include "game/GameLogicMgr.h"
#include "quiz/AnswerStatistical.h"
#include "quiz/IndividualStatistics.h"
#include "quiz/NewExamLogic.h"
#include "tables/AnswerTalent.h"
#include "tables/ConfigInfo.h"
#include "tables/Question.h"

namespace
{

using QuizStateTest = testsupport::PlayerTest;

} // namespace

TEST_F(QuizStateTest, TheFightsQuizStateKeepsRoundQuestionsDifficultiesAndTalents)
{
    CAnswerInfo info;
    EXPECT_EQ(CAnswerInfo::NO_CLASS, info.GetCurQuestionClass());
    EXPECT_EQ(1, info.GetSceneDiff());
    EXPECT_EQ(1, info.GetDynamicDiff());

    for (int nId : {11, 12, 13, 14})
        info.PushQuestion(nId);
    // Indexes start at 0, so the fourth id sits at 3. An index past the end or below 0 gives 0
    // instead of failing.
    EXPECT_EQ(14, info.GetQuestion(3));
    EXPECT_EQ(0, info.GetQuestion(4));
    EXPECT_EQ(0, info.GetQuestion(-1));
    info.Clear();
    EXPECT_EQ(0, info.GetQuestionCount());

    // The dynamic difficulty has a floor of 1: starting from 0 or from 1, a decrement still leaves
    // 1.
    for (int nDiff : {0, 1})
    {
        info.SetCurScenReadDiff(nDiff);
        info.DecDynamicDiff();
        EXPECT_EQ(1, info.GetDynamicDiff()) << nDiff;
    }
    // From 4 the decrement gives 3, and the restore returns to the 4 that was set, so the set
    // value must survive decrements.
    info.SetCurScenReadDiff(4);
    info.DecDynamicDiff();
    EXPECT_EQ(3, info.GetDynamicDiff());
    info.RestoreDynamicDiff();
    EXPECT_EQ(4, info.GetDynamicDiff());

    // Two cards with one talent (answering phase), one with a bead-choice talent, one with
    // none and one whose talent has no record.
    AddRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, 5)->SetType(2);
    AddRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, 6)->SetType(1);
    info.PushCardTalent(5, 101);
    info.PushCardTalent(6, 102);
    info.PushCardTalent(5, 103);
    info.PushCardTalent(0, 104);
    info.PushCardTalent(7, 105);
    // Cards 101 and 103 share one entry for talent 5, with two uses and the phase taken from the
    // record's type.
    const SCardAnswerTalent* pTwice = info.GetCardTalent(5);
    ASSERT_NE(nullptr, pTwice);
    EXPECT_EQ(2, pTwice->m_nPhase);
    EXPECT_EQ(2, pTwice->m_nUses);
    EXPECT_EQ((std::vector<int>{101, 103}), pTwice->m_vCardIds);
    EXPECT_EQ(0, info.GetCardTalent(7)->m_nPhase);
    // Talent 0 is not stored, so its count is -1. A spent talent reports 0 instead, which keeps
    // the two cases apart.
    EXPECT_EQ(-1, info.GetCardTalentNums(0));
    EXPECT_EQ(2, info.GetValidTalentNums(2) + info.GetValidTalentNums(0));

    // Each use drops the card pushed first: 101 goes and 103 stays.
    info.DecCardTalentNums(5);
    EXPECT_EQ(1, info.GetCardTalentNums(5));
    EXPECT_EQ((std::vector<int>{103}), info.GetCardTalent(5)->m_vCardIds);
    info.DecCardTalentNums(5);
    // One decrement more than there are uses; the count must stop at 0.
    info.DecCardTalentNums(5);
    EXPECT_EQ(0, info.GetCardTalentNums(5));
    EXPECT_TRUE(info.GetCardTalent(5)->m_vCardIds.empty());

    // Spent talents no longer count for their phase.
    EXPECT_EQ(0, info.GetValidTalentNums(2));
    EXPECT_EQ(nullptr, info.GetValidCardTalent(2, 0));
    ASSERT_NE(nullptr, info.GetValidCardTalent(1, 0));
    EXPECT_EQ(6, info.GetValidCardTalent(1, 0)->m_nTalentId);
    EXPECT_EQ(nullptr, info.GetValidCardTalent(1, 1));
    // The spent talent 5 still holds its place here, so 5, 6 and 7 fill indexes 0 to 2.
    EXPECT_EQ(7, info.GetCardTalentByIndex(2)->m_nTalentId);
    EXPECT_EQ(nullptr, info.GetCardTalentByIndex(3));
}

TEST_F(QuizStateTest, AnswerCountsPerQuestionAndPerClass)
{
    CAnswerStatistical perQuestion;
    perQuestion.PushStatisticalParam(17, true);
    perQuestion.PushStatisticalParam(17, false);
    perQuestion.PushStatisticalParam(3, false);
    // A negative question id is not counted, so only 17 and 3 remain.
    perQuestion.PushStatisticalParam(-1, true);
    std::map<int, AnswerStatisticalParam> mapAnswers;
    // The stale key 99 proves that the call replaces the map's contents instead of merging into
    // them.
    mapAnswers[99] = AnswerStatisticalParam();
    perQuestion.GetAnswerMap(mapAnswers);
    ASSERT_EQ(2u, mapAnswers.size());
    EXPECT_EQ(3, mapAnswers.begin()->first);
    EXPECT_EQ(1, mapAnswers[17].m_nRight);
    EXPECT_EQ(2, mapAnswers[17].m_nTotal);
    EXPECT_EQ(0, mapAnswers[3].m_nRight);

    // 30 right of 40 true/false answers, with 50 right answers credited of 100 more.
    AddRecord<CConfigInfo>(TABLE_CONFIG, 309)->SetInfo("50");
    AddRecord<CQuestion>(TABLE_QUESTION, 43)->SetClass(QUESTION_CLASS_TRUE_FALSE);
    AddRecord<CQuestion>(TABLE_QUESTION, 44)->SetClass(static_cast<EQuestionClass>(9));
    CIndividualStatistics& perClass = *Player().GetIndividualStatistics();
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(perClass.UpdateStatisticalParam(43, i < 30));
    // (30 + 50) of (40 + 100) is 57.1 percent, which is rounded up to 58. A class without answers
    // has only the credit, 50 of 100.
    EXPECT_EQ(58, perClass.GetStatisticalCorrectRateByType(QUESTION_CLASS_TRUE_FALSE));
    EXPECT_EQ(50, perClass.GetStatisticalCorrectRateByType(QUESTION_CLASS_1));
    // Question 44 has a class outside the counted range and 45 has no record; both are refused.
    EXPECT_FALSE(perClass.UpdateStatisticalParam(44, true));
    EXPECT_FALSE(perClass.UpdateStatisticalParam(45, true));
    EXPECT_EQ(0, perClass.GetStatisticalCorrectRateByType(9));
}

TEST_F(QuizStateTest, ExamPositionsOnlyForClassesOneToEight)
{
    CNewExamLogic exam;
    // Values just outside 1 to 8 and a negative one; updating or completing them must leave no
    // position behind.
    for (int nClass : {0, 9, -1})
    {
        EXPECT_FALSE(exam.InitExamParam(nClass, 3)) << nClass;
        exam.UpdateExamParam(nClass);
        exam.SetExamComplete(nClass);
        EXPECT_EQ(CNewExamLogic::NO_EXAM, exam.GetExamIndexByType(nClass)) << nClass;
    }
    EXPECT_TRUE(exam.InitExamParam(8, 3));
    // An update moves the position on by one, from 3 to 4, and class 7 stays untouched. Completing
    // the exam removes the position again.
    exam.UpdateExamParam(8);
    EXPECT_EQ(4, exam.GetExamIndexByType(8));
    EXPECT_EQ(CNewExamLogic::NO_EXAM, exam.GetExamIndexByType(7));
    exam.SetExamComplete(8);
    EXPECT_EQ(CNewExamLogic::NO_EXAM, exam.GetExamIndexByType(8));
}
