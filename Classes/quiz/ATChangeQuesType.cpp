/*
 * Changes the question class of beads through the question selection, not the answer screen,
 * during the bead choice.
 */
#include "quiz/ATChangeQuesType.h"

#include "UI/quiz/AnswerRandMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/AnswerTalent.h"
#include "tables/Question.h"

int CATChangeQuesType::UseSkill(int nTalentId)
{
    const CAnswerTalent* pTalent = GetTalent(nTalentId);
    if (pTalent == nullptr || !IsChoseQuestionTypeState() || pTalent->GetList().empty())
        return 0;
    // A class outside 0 to 8 would leave the beads without questions.
    const int nClass = pTalent->GetList().front();
    CAnswerRandMgr* pRand = Logic() != nullptr ? Logic()->GetAnswerRandMgr() : nullptr;
    // Checked before the cast to the enum. Only the first list entry counts: {9, 2} is refused,
    // {2, 9} gives class 2.
    if (nClass < 0 || nClass > QUESTION_CLASS_TRUE_FALSE || pRand == nullptr)
        return 0;
    pRand->ChangeQuestionClass(static_cast<EQuestionClass>(nClass), pTalent->GetValue(),
                               pTalent->GetAction());
    return 1;
}
