/*
 * Keeps a fixed array of ids behind bounds-checked access; a slot never set reads 0, unlike the -1
 * of a bad index.
 */
#include "tables/NewExamParam.h"

CNewExamParam::CNewExamParam()
{
    // The array has no initializer in its declaration, so its values would be indeterminate
    // without this loop.
    for (int& n : m_nId)
        n = 0;
}

void CNewExamParam::SetIndexParam(int i, int nId)
{
    if (i < 0 || i >= SLOT_COUNT)
        return;
    m_nId[i] = nId;
}

int CNewExamParam::GetIDByIndex(int i) const
{
    if (i < 0 || i >= SLOT_COUNT)
        return -1;
    return m_nId[i];
}
