#include "quiz/NewExamLogic.h"

CNewExamLogic::CNewExamLogic()
{
    ClearNewExamData();
}

void CNewExamLogic::ClearNewExamData()
{
    for (int& nIndex : m_nExamIndex)
        nIndex = NO_EXAM;
}

void CNewExamLogic::CloseExam()
{
    ClearNewExamData();
}

int CNewExamLogic::GetExamIndexByType(int nClass) const
{
    if (nClass < 1 || nClass > CLASS_COUNT)
        return NO_EXAM;
    return m_nExamIndex[nClass - 1];
}

void CNewExamLogic::SetExamIndexByType(int nClass, int nIndex)
{
    if (nClass < 1 || nClass > CLASS_COUNT)
        return;
    m_nExamIndex[nClass - 1] = nIndex;
}
