#include <gtest/gtest.h>

#include <vector>

#include "UI/quiz/AnswerRandMgr.h"
#include "tables/Question.h"

namespace
{

CQuestion MakeQuestion(int nId, EQuestionClass eClass, int nDifficulty)
{
    CQuestion question;
    question.SetId(nId);
    question.SetClass(eClass);
    question.SetDifficulty(nDifficulty);
    return question;
}

} // namespace

TEST(AnswerRandMgrTest, QuestionsAreFiledByClassThenDifficultyInRowOrder)
{
    CAnswerRandMgr rand;
    std::vector<CQuestion> rows = {
        MakeQuestion(11, QUESTION_CLASS_3, 2), MakeQuestion(12, QUESTION_CLASS_1, 1),
        MakeQuestion(13, QUESTION_CLASS_3, 1), MakeQuestion(14, QUESTION_CLASS_3, 2),
        MakeQuestion(15, QUESTION_CLASS_TRUE_FALSE, 1)};
    for (CQuestion& row : rows)
        rand.QuestionClassify(&row);
    rand.QuestionClassify(nullptr);

    SSameTypeQuestion* pThree = rand.GetTypeQuestion(QUESTION_CLASS_3);
    ASSERT_NE(pThree, nullptr);
    ASSERT_EQ(pThree->m_lDiffQuestions.size(), 2u);
    // Difficulties keep the order in which they first appeared.
    EXPECT_EQ(pThree->m_lDiffQuestions.front().m_nDifficulty, 2);
    ASSERT_NE(pThree->GetDiffQuestion(2), nullptr);
    EXPECT_EQ(pThree->GetDiffQuestion(2)->m_vQuestionIds, (std::vector<int>{11, 14}));
    EXPECT_EQ(pThree->GetDiffQuestion(1)->m_vQuestionIds, (std::vector<int>{13}));
    EXPECT_EQ(pThree->GetDiffQuestion(3), nullptr);

    EXPECT_EQ(rand.GetTypeQuestion(QUESTION_CLASS_TRUE_FALSE)->GetDiffQuestion(1)->m_vQuestionIds,
              (std::vector<int>{15}));
    EXPECT_EQ(rand.GetTypeQuestion(QUESTION_CLASS_PICTURE), nullptr);
}
