/*
 * Shared lookups and phase checks for the talent skills. Both checks are false without the answer
 * screen, so a skill that has passed one can use AnswerScreen() without a null check of its own.
 */
#include "quiz/ATSkillBase.h"

#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerUI.h"
#include "game/Roots.h"
#include "tables/AnswerTalent.h"
#include "tables/TableDataMgr.h"

const CAnswerTalent* CATSkillBase::GetTalent(int nTalentId) const
{
    return FindRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, nTalentId);
}

CAnswerUI* CATSkillBase::AnswerScreen()
{
    return CUIManager::FindScreen<CAnswerUI>(EUIType_AnswerUI);
}

bool CATSkillBase::IsChoseQuestionTypeState() const
{
    const CAnswerUI* pAnswer = AnswerScreen();
    return pAnswer != nullptr && pAnswer->IsBeadChoiceOpen();
}

bool CATSkillBase::IsAnswerQuestionState() const
{
    const CAnswerUI* pAnswer = AnswerScreen();
    return pAnswer != nullptr && pAnswer->IsCanAnswer();
}
