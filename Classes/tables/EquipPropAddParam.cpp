/*
 * Stores one growth value per ten-level band and finds the band from a level.
 */
#include "tables/EquipPropAddParam.h"

#include "Support/Utility.h"

EquipPropAddParam::EquipPropAddParam()
{
    for (float& f : m_fBand)
        f = 0.0f;
}

void EquipPropAddParam::SetLevelParam(int nBand, float fValue)
{
    if (nBand < 0 || nBand >= BAND_COUNT)
        return;
    m_fBand[nBand] = fValue;
}

int EquipPropAddParam::GetLevelParam(int nLevel) const
{
    if (nLevel < 1 || nLevel > MAX_LEVEL)
        return 0;
    // Level 10 gives index (10 - 1) / 10 = 0, level 11 gives 1 and level 100 gives 9.
    return TruncToInt(m_fBand[(nLevel - 1) / 10]);
}
