#pragma once

#include <list>
#include <vector>

#include "core/BaseMgr.h"
#include "tables/Question.h"

// The pooled ids of one difficulty, in the question table's row order.
struct SSameDiffQuestion
{
    int m_nDifficulty = 0;
    std::vector<int> m_vQuestionIds;
};

// One question class and its difficulties, in order of first appearance.
struct SSameTypeQuestion
{
    int m_nClass = 0;
    std::list<SSameDiffQuestion> m_lDiffQuestions;

    SSameDiffQuestion* GetDiffQuestion(int nDifficulty);
};

// Rolls the bead classes and colours and draws the questions by class and difficulty.
class CAnswerRandMgr : public CBaseMgr
{
public:
    CAnswerRandMgr() = default;

    // Loads the question pools; called once by the delayed start-up.
    bool InitMgr();

    // Files one question row under its class and difficulty; null does nothing.
    void QuestionClassify(CQuestion* pQuestion);
    SSameTypeQuestion* GetTypeQuestion(EQuestionClass eClass);

private:
    // Lists keep the groups' addresses stable while the table grows the pool.
    std::list<SSameTypeQuestion> m_lQuestionPool;
};
