#pragma once

#include "tables/TableBaseInfo.h"

// What one player level gives (playerdate.tab, keyed by level).
class PlayerLevelParam : public CTableBaseInfo
{
public:
    void SetMaxThew(int n) { m_nMaxThew = n; }
    int GetMaxThew() const { return m_nMaxThew; }
    // Exp needed to pass this level.
    void SetExp(int n) { m_nExp = n; }
    int GetExp() const { return m_nExp; }
    void SetLeadership(int n) { m_nLeadership = n; }
    int GetLeadership() const { return m_nLeadership; }
    void SetNum(int n) { m_nNum = n; }
    int GetNum() const { return m_nNum; }
    void SetFriendLimit(int n) { m_nFriendLimit = n; }
    int GetFriendLimit() const { return m_nFriendLimit; }
    void SetAngerMax(int n) { m_nAngerMax = n; }
    int GetAngerMax() const { return m_nAngerMax; }
    // Gold of one money purchase at this level, before the purchase's multiplier.
    void SetBuyMoney(int n) { m_nBuyMoney = n; }
    int GetBuyMoney() const { return m_nBuyMoney; }

private:
    int m_nMaxThew = 0;
    int m_nExp = 0;
    int m_nLeadership = 0;
    int m_nNum = 0;
    int m_nFriendLimit = 0;
    int m_nAngerMax = 0;
    int m_nBuyMoney = 0;
};
