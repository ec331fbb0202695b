#include "UI/quiz/AnswerRandMgr.h"

SSameDiffQuestion* SSameTypeQuestion::GetDiffQuestion(int nDifficulty)
{
    for (SSameDiffQuestion& diff : m_lDiffQuestions)
        if (diff.m_nDifficulty == nDifficulty)
            return &diff;
    return nullptr;
}

bool CAnswerRandMgr::InitMgr()
{
    return true;
}

void CAnswerRandMgr::QuestionClassify(CQuestion* pQuestion)
{
    if (pQuestion == nullptr)
        return;
    SSameTypeQuestion* pType = GetTypeQuestion(static_cast<EQuestionClass>(pQuestion->GetClass()));
    if (pType == nullptr)
    {
        m_lQuestionPool.emplace_back();
        pType = &m_lQuestionPool.back();
        pType->m_nClass = pQuestion->GetClass();
    }
    SSameDiffQuestion* pDiff = pType->GetDiffQuestion(pQuestion->GetDifficulty());
    if (pDiff == nullptr)
    {
        pType->m_lDiffQuestions.emplace_back();
        pDiff = &pType->m_lDiffQuestions.back();
        pDiff->m_nDifficulty = pQuestion->GetDifficulty();
    }
    pDiff->m_vQuestionIds.push_back(pQuestion->GetId());
}

SSameTypeQuestion* CAnswerRandMgr::GetTypeQuestion(EQuestionClass eClass)
{
    for (SSameTypeQuestion& type : m_lQuestionPool)
        if (type.m_nClass == static_cast<int>(eClass))
            return &type;
    return nullptr;
}
