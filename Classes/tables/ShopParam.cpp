/*
 * Tests a player level against an entry's bounds, both inclusive: 10 to 20 admits 10 and 20.
 */
#include "tables/ShopParam.h"

bool CShopParam::IsMeetLevel(int nLevel) const
{
    int nLimit = static_cast<int>(m_uLevelLimit);
    int nMax = static_cast<int>(m_uLevelMax);
    if (nMax == 0)
        return nLevel >= nLimit;
    return nLimit <= nLevel && nLevel <= nMax;
}
