/*
 * Keeps gold purchase results as heap objects behind pointers: AddTouchGoldData creates them, and
 * ClearTouchGoldData, which the destructor also runs, deletes them.
 */
#include "shop/TouchGoldHelper.h"

#include <cstddef>

CTouchGoldHelper::~CTouchGoldHelper()
{
    ClearTouchGoldData();
}

void CTouchGoldHelper::AddTouchGoldData(int nUse, int nRune, int nGold, int nMultiple)
{
    CTouchGoldData* pData = new CTouchGoldData();
    pData->nUseNum = nUse;
    pData->nCostRune = nRune;
    pData->nGetGold = nGold;
    pData->nMultiple = nMultiple;
    m_vecTouchGoldData.push_back(pData);
}

CTouchGoldData* CTouchGoldHelper::GetTouchGoldData(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetTouchGoldCount() ? m_vecTouchGoldData[static_cast<size_t>(nIndex)]
                                                       : nullptr;
}

void CTouchGoldHelper::ClearTouchGoldData()
{
    // Pointers handed out by GetTouchGoldData dangle after this, so callers must not keep them
    // across a clear.
    for (CTouchGoldData* pData : m_vecTouchGoldData)
        delete pData;
    m_vecTouchGoldData.clear();
}
