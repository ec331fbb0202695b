/*
 * Reports success only when the answer screen says it showed the right option, so a refusal there
 * yields 0.
 */
#include "quiz/ATShowRight.h"

#include "UI/quiz/AnswerUI.h"
#include "tables/AnswerTalent.h"

int CATShowRight::UseSkill(int nTalentId)
{
    const CAnswerTalent* pTalent = GetTalent(nTalentId);
    if (pTalent == nullptr || !IsAnswerQuestionState())
        return 0;
    return AnswerScreen()->ShowRightResultEffect(pTalent->GetEffect()) ? 1 : 0;
}
