/*
 * Keeps weight lists numbered from 1, so list 3 sits in slot 2.
 */
#include "tables/AnswerDiff.h"

void CAnswerDiff::SetList(int nList, const std::vector<int>& vValues)
{
    if (nList < 1 || nList > LIST_COUNT)
        return;
    m_vList[nList - 1] = vValues;
}

const std::vector<int>& CAnswerDiff::GetList(int nList) const
{
    // Static, because the returned reference must outlive the call.
    static const std::vector<int> s_vEmpty;
    if (nList < 1 || nList > LIST_COUNT)
        return s_vEmpty;
    return m_vList[nList - 1];
}
