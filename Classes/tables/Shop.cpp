/*
 * Keeps a shop's columns twice, as a list for order and a set for membership tests, and prices its
 * refreshes.
 */
#include "tables/Shop.h"

#include <climits>

void CShop::AddFieldId(int nId)
{
    m_vFieldId.push_back(nId);
    m_setFieldId.insert(nId);
}

int CShop::GetFieldId(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_vFieldId.size()))
        return 0;
    return m_vFieldId[i];
}

int CShop::GetRefreshPrice(int nRefreshCount) const
{
    // Worked in 64 bits before clamping: first price 50, step 20 and count 3 give 110.
    long long nPrice =
        static_cast<long long>(m_nInitMoney) + static_cast<long long>(nRefreshCount) * m_nAddMoney;
    if (nPrice > INT_MAX)
        return INT_MAX;
    if (nPrice < INT_MIN)
        return INT_MIN;
    return static_cast<int>(nPrice);
}
