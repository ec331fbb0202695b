/*
 * Keeps growth values per property and level band, and sums them over strengthening levels.
 */
#include "tables/EquipAdvance.h"

#include "Support/Utility.h"

void CEquipAdvance::SetPropParam(int nIndex, const std::vector<float>& vValues)
{
    if (nIndex < 0 || nIndex >= PROP_COUNT)
        return;
    int nCount = static_cast<int>(vValues.size());
    // A list shorter than BAND_COUNT leaves the later bands untouched.
    for (int i = 0; i < nCount && i < EquipPropAddParam::BAND_COUNT; ++i)
        m_prop[nIndex].SetLevelParam(i, vValues[i]);
}

float CEquipAdvance::GetPropParamAddValue(int nIndex, int nLevel) const
{
    if (nIndex < 0 || nIndex >= PROP_COUNT)
        return 0.0f;
    return static_cast<float>(m_prop[nIndex].GetLevelParam(nLevel));
}

float CEquipAdvance::GetPropAddValueToLevel(int nIndex, int nLevel) const
{
    if (nLevel > EquipPropAddParam::MAX_LEVEL)
        nLevel = EquipPropAddParam::MAX_LEVEL;
    float fSum = 0.0f;
    // Level 3 sums the values of levels 1, 2 and 3; level 0 or below skips the loop and gives 0.
    for (int j = 1; j <= nLevel; ++j)
        fSum += GetPropParamAddValue(nIndex, j);
    return fSum;
}
