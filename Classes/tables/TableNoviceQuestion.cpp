/*
 * Reads exam questions with the reader of CTableQuestion, while collecting activity ids in a list
 * of its own.
 */
#include "tables/TableNoviceQuestion.h"

#include "tables/NoviceQuestion.h"
#include "tables/TableQuestion.h"

CTableBaseInfo* CTableNoviceQuestion::ReadRow()
{
    int nId = GetInt("id");
    if (nId == 0)
        return nullptr;
    CNoviceQuestion* pQuestion = new CNoviceQuestion();
    pQuestion->SetId(nId);
    // The row hook of CTableQuestion does not run for these questions.
    CTableQuestion::ReadQuestion(*this, pQuestion, m_vAnswerActivity);
    return pQuestion;
}

void CTableNoviceQuestion::SetAnswerActivity(int nValue)
{
    // Repeated values are kept.
    if (nValue > 0)
        m_vAnswerActivity.push_back(nValue);
}

void CTableNoviceQuestion::GetAnswerActivity(std::vector<int>& /*vList*/) const {}
