#pragma once

#include "tables/TableBaseInfo.h"

// The gold price of the n-th revive (the id).
class CReliveGold : public CTableBaseInfo
{
public:
    void SetGold(int n) { m_nGold = n; }
    int GetGold() const { return m_nGold; }

private:
    int m_nGold = 0;
};
