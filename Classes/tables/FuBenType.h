#pragma once

#include <set>

#include "tables/TableBaseInfo.h"

// The dungeon maps of one difficulty (the id).
class CFuBenType : public CTableBaseInfo
{
public:
    void Insert(int nMapId) { m_setFuben.insert(nMapId); }
    const std::set<int>& GetFuBenSet() const { return m_setFuben; }

private:
    std::set<int> m_setFuben;
};
