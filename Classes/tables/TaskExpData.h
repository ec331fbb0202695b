#pragma once

#include "tables/TableBaseInfo.h"

// The task exp of one player level (taskexp.tab).
class CTaskExpData : public CTableBaseInfo
{
public:
    void SetExp(int n) { m_nExp = n; }
    int GetExp() const { return m_nExp; }

private:
    int m_nExp = 0;
};
