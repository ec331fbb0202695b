#pragma once

#include "tables/TableBaseInfo.h"

// One card level: the exp that passes it and its exp value.
class CardLevelParam : public CTableBaseInfo
{
public:
    void SetExp(int nExp) { m_nExp = nExp; }
    int GetExp() const { return m_nExp; }
    void SetExpValue(int nValue) { m_nExpValue = nValue; }
    int GetExpValue() const { return m_nExpValue; }

private:
    int m_nExp = 0;
    int m_nExpValue = 0;
};
