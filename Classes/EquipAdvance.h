#pragma once

#include <vector>

#include "TableBaseInfo.h"

// The growth of one property per strengthening level, in ten bands of ten levels
// (band 1 serves levels 1-10, ..., band 10 levels 91-100).
class EquipPropAddParam
{
public:
    static constexpr int BAND_COUNT = 10;
    static constexpr int MAX_LEVEL = 100;

    EquipPropAddParam();
    virtual ~EquipPropAddParam() {}

    // Band 0-9; any other band is ignored.
    void SetLevelParam(int nBand, float fValue);
    // The value of the band holding the level, truncated toward zero; 0 below level 1 and
    // above level 100.
    int GetLevelParam(int nLevel) const;

private:
    float m_fBand[BAND_COUNT];
};

// equipqianghua.tab: the growth of every property of one kind of equipment.
class CEquipAdvance : public CTableBaseInfo
{
public:
    static constexpr int PROP_COUNT = 18;

    // values[i] goes to band i; values beyond the tenth are dropped.
    // Another index is ignored.
    void SetPropParam(int nIndex, const std::vector<float>& vValues);
    float GetPropParamAddValue(int nIndex, int nLevel) const;
    // What strengthening levels 1 to nLevel add to the property together, added level by level
    // as floats. The bands end at level 100, so levels above it add nothing and are not walked.
    float GetPropAddValueToLevel(int nIndex, int nLevel) const;

private:
    EquipPropAddParam m_prop[PROP_COUNT];
};
