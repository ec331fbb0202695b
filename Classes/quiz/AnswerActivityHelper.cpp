/*
 * Walks a list of question ids with a round counter. BeginAnswer() shows the question of the
 * current round but does not advance it; SetAnswerRound() does, so it has to be called between two
 * questions.
 */
#include "quiz/AnswerActivityHelper.h"

#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerActivityUI.h"
#include "game/Roots.h"
#include "tables/TableQuestion.h"

void CAnswerActivityHelper::SetProblem()
{
    const CTableQuestion* pTable =
        Tables() != nullptr ? dynamic_cast<const CTableQuestion*>(Tables()->GetTable(TABLE_QUESTION))
                            : nullptr;
    if (pTable != nullptr)
        pTable->GetAnswerActivity(m_vecProblem);
}

int CAnswerActivityHelper::GetProblem(int i) const
{
    return i >= 0 && i < GetProblemCount() ? m_vecProblem[static_cast<size_t>(i)] : 0;
}

void CAnswerActivityHelper::ClearData()
{
    m_vecProblem.clear();
    m_nRightNum = 0;
    m_nRound = 0;
    m_uUseTime = 0;
}

void CAnswerActivityHelper::BeginAnswer()
{
    if (Screens() == nullptr)
        return;
    CAnswerActivityUI* pUI =
        dynamic_cast<CAnswerActivityUI*>(Screens()->CreateGetUI(EUIType_AnswerActivityUI, true));
    if (pUI == nullptr || m_vecProblem.empty())
        return;
    // Rounds count from 0: with 10 questions, round 9 shows the last one and round 10 hides the
    // screen.
    if (m_nRound < 0 || m_nRound >= GetProblemCount())
    {
        Screens()->HidePanelDirect(EUIType_AnswerActivityUI);
        return;
    }
    pUI->ShowProblemAndAnswer(GetProblem(m_nRound));
}
