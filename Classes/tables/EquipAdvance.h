#pragma once

#include <vector>

#include "tables/EquipPropAddParam.h"
#include "tables/TableBaseInfo.h"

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
