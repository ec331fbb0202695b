/*
 * Reports success only when the answer screen says it marked the options, not merely because the
 * phase was right.
 */
#include "quiz/ATRemoveTwoWrong.h"

#include "UI/quiz/AnswerUI.h"
#include "tables/AnswerTalent.h"

int CATRemoveTwoWrong::UseSkill(int nTalentId)
{
    const CAnswerTalent* pTalent = GetTalent(nTalentId);
    if (pTalent == nullptr || !IsAnswerQuestionState())
        return 0;
    return AnswerScreen()->RemoveTwoWrongResult(pTalent->GetEffect()) ? 1 : 0;
}
