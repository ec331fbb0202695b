/*
 * Hands the talent's list, value and action to the answer screen, whose presence the bead-choice
 * check has already proved.
 */
#include "quiz/ATChangeBead.h"

#include "UI/quiz/AnswerUI.h"
#include "tables/AnswerTalent.h"

int CATChangeBead::UseSkill(int nTalentId)
{
    const CAnswerTalent* pTalent = GetTalent(nTalentId);
    if (pTalent == nullptr || !IsChoseQuestionTypeState() || pTalent->GetList().empty())
        return 0;
    AnswerScreen()->ChangeBeadProp(pTalent->GetList(), pTalent->GetValue(), pTalent->GetAction());
    return 1;
}
