/*
 * Reads the per-level purchase lists with bounds checks, so an index outside a list gives false or
 * 0.
 */
#include "tables/ThewBuyParam.h"

bool CThewBuyParam::GetCostRune(int n, int& nOut) const
{
    if (n < 1 || n > static_cast<int>(m_vCostRune.size()))
        return false;
    // With costs 10 and 20, n = 2 gives 20, and n = 3 has already failed above.
    nOut = m_vCostRune[n - 1];
    return true;
}

int CThewBuyParam::GetWordDes(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_vWordDes.size()))
        return 0;
    return m_vWordDes[i];
}

// The one method that grows these two lists; adding to both keeps index i on the same pair.
void CThewBuyParam::PushTouchGold(int a, int b)
{
    m_vTouchGold.push_back(a);
    m_vTouchGoldCount.push_back(b);
}

int CThewBuyParam::GetTouchGold(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_vTouchGold.size()))
        return 0;
    return m_vTouchGold[i];
}

int CThewBuyParam::GetTouchGoldCount(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_vTouchGoldCount.size()))
        return 0;
    return m_vTouchGoldCount[i];
}
