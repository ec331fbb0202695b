/*
 * Passes the talent's action to the answer screen for the swap, and only while a question can be
 * answered.
 */
#include "quiz/ATChangeOneQuestion.h"

#include "UI/quiz/AnswerUI.h"
#include "tables/AnswerTalent.h"

int CATChangeOneQuestion::UseSkill(int nTalentId)
{
    const CAnswerTalent* pTalent = GetTalent(nTalentId);
    if (pTalent == nullptr || !IsAnswerQuestionState())
        return 0;
    AnswerScreen()->ChangeOneQuestion(pTalent->GetAction());
    return 1;
}
