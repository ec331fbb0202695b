/*
 * Keeps one exam position for each question class, taken from the login, moved on by one per drawn
 * question and set to NO_EXAM once the class is done; a class outside 1 to 8 changes nothing.
 */
#include "quiz/NewExamLogic.h"

CNewExamLogic::CNewExamLogic()
{
    ClearNewExamData();
}

void CNewExamLogic::ClearNewExamData()
{
    // Place 0 is reset as well, though the class check keeps it from being read.
    for (int& nIndex : m_nExamIndex)
        nIndex = NO_EXAM;
}

void CNewExamLogic::CloseExam()
{
    ClearNewExamData();
}

bool CNewExamLogic::InitExamParam(int nClass, int nPosition)
{
    if (!IsClass(nClass))
        return false;
    m_nExamIndex[nClass] = nPosition;
    return true;
}

int CNewExamLogic::GetExamIndexByType(int nClass) const
{
    return IsClass(nClass) ? m_nExamIndex[nClass] : NO_EXAM;
}

void CNewExamLogic::UpdateExamParam(int nClass)
{
    if (IsClass(nClass))
        ++m_nExamIndex[nClass];
}

void CNewExamLogic::SetExamComplete(int nClass)
{
    if (IsClass(nClass))
        m_nExamIndex[nClass] = NO_EXAM;
}
