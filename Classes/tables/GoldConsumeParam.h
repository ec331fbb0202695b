#pragma once

#include "tables/TableBaseInfo.h"

// The prices of the n-th stage reset and the n-th money purchase of a day (goldconsume.tab).
class CGoldConsumeParam : public CTableBaseInfo
{
public:
    void SetResetPrice(int n) { m_nResetPrice = n; }
    int GetResetPrice() const { return m_nResetPrice; }
    void SetBuyNum(int n) { m_nBuyNum = n; }
    int GetBuyNum() const { return m_nBuyNum; }
    void SetBuyMoney(int nPrice, int nMultiplier)
    {
        m_nBuyMoney = nPrice;
        m_nBuyMoneyCount = nMultiplier;
    }
    // Rune price of the money purchase and its gold multiplier.
    int GetBuyMoney() const { return m_nBuyMoney; }
    int GetBuyMoneyCount() const { return m_nBuyMoneyCount; }

private:
    int m_nResetPrice = 0;
    int m_nBuyNum = 0;
    int m_nBuyMoney = 0;
    int m_nBuyMoneyCount = 0;
};
