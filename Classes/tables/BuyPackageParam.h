#pragma once

#include "tables/TableBaseInfo.h"

// The price of the n-th card-bag purchase and the places it adds (cardpackage.tab).
class BuyPackageParam : public CTableBaseInfo
{
public:
    void SetPrice(int n) { m_nPrice = n; }
    int GetPrice() const { return m_nPrice; }
    void SetAddNum(int n) { m_nAddNum = n; }
    int GetAddNum() const { return m_nAddNum; }

private:
    int m_nPrice = 0;
    int m_nAddNum = 0;
};
