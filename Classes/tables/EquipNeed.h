#pragma once

#include "tables/TableBaseInfo.h"

// The money that strengthening to one level costs (equipqianghua_need.tab, keyed by level).
class CEquipNeed : public CTableBaseInfo
{
public:
    void SetLevelUpNeedMoney(int n) { m_nNeedMoney = n; }
    int GetLevelUpNeedMoney() const { return m_nNeedMoney; }

private:
    int m_nNeedMoney = 0;
};
