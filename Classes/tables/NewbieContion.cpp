/*
 * Appends conditions in call order and reads them back by position, with duplicates kept.
 */
#include "tables/NewbieContion.h"

void CNewbieContion::AddContion(EContionType eType, const std::string& strParam)
{
    SContion contion;
    contion.nType = eType;
    contion.strParam = strParam;
    m_vContion.push_back(contion);
}

int CNewbieContion::GetContionType(int i) const
{
    // The cast keeps the comparison signed. The fallback 0 matches no EContionType, whose values
    // begin at 1.
    if (i < 0 || i >= static_cast<int>(m_vContion.size()))
        return 0;
    return m_vContion[i].nType;
}

std::string CNewbieContion::GetContionParam(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_vContion.size()))
        return std::string();
    return m_vContion[i].strParam;
}
