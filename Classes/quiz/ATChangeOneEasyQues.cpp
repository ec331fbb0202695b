/*
 * Spends an easier-question talent while a question is open: remembers the difficulty, has the
 * screen swap the question, then plays the talent's effect.
 */
#include "quiz/ATChangeOneEasyQues.h"

#include "UI/quiz/AnswerInfo.h"
#include "UI/quiz/AnswerUI.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "quiz/ATSkillUseHelper.h"
#include "tables/AnswerTalent.h"

int CATChangeOneEasyQues::UseSkill(int nTalentId)
{
    const CAnswerTalent* pTalent = GetTalent(nTalentId);
    if (pTalent == nullptr || !IsAnswerQuestionState() || pTalent->GetList().empty())
        return 0;
    // Remembered before the swap, so it is the value at spending time; without these objects the
    // swap still goes ahead.
    if (Logic() != nullptr && Logic()->GetATSkillUseHelper() != nullptr && ThePlayer() != nullptr)
        Logic()->GetATSkillUseHelper()->SetRememberedDiff(ThePlayer()->GetAnswerInfo()->GetDynamicDiff());
    CAnswerUI* pAnswer = AnswerScreen();
    pAnswer->ChangeOneEasyQuestion(pTalent->GetAction());
    pAnswer->PlayTalentDecDiffEff(pTalent->GetEffect());
    return 1;
}
