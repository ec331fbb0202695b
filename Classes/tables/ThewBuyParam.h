#pragma once

#include <vector>

#include "tables/TableBaseInfo.h"

// What one VIP level allows (buyphysical.tab, keyed by VIP level).
class CThewBuyParam : public CTableBaseInfo
{
public:
    // The rune cost of the n-th stamina purchase of the day, n from 1; false (out untouched)
    // outside the list.
    bool GetCostRune(int n, int& nOut) const;
    void AddCostRune(int n) { m_vCostRune.push_back(n); }
    int GetCostRuneCount() const { return static_cast<int>(m_vCostRune.size()); }

    // Text-table ids of the lines describing the level; i from 0, 0 outside.
    void AddWordDes(int nTextId) { m_vWordDes.push_back(nTextId); }
    int GetWordDesCount() const { return static_cast<int>(m_vWordDes.size()); }
    int GetWordDes(int i) const;

    // Money-purchase crit pairs; i from 0, 0 outside.
    void PushTouchGold(int a, int b);
    int GetTouchGold(int i) const;
    int GetTouchGoldCount(int i) const;
    int GetTouchGoldSize() const { return static_cast<int>(m_vTouchGold.size()); }

    void SetBuyCount(int n) { m_nBuyCount = n; }
    int GetBuyCount() const { return m_nBuyCount; }
    void SetSceneReset(int n) { m_nSceneReset = n; }
    int GetSceneReset() const { return m_nSceneReset; }
    void SetThewPerBuy(int n) { m_nThewPerBuy = n; }
    int GetThewPerBuy() const { return m_nThewPerBuy; }
    void SetVipExp(int n) { m_nVipExp = n; }
    int GetVipExp() const { return m_nVipExp; }
    void SetVipCount(int n) { m_nVipCount = n; }
    int GetVipCount() const { return m_nVipCount; }
    void SetBuyMoneyNum(int n) { m_nBuyMoneyNum = n; }
    int GetBuyMoneyNum() const { return m_nBuyMoneyNum; }
    void SetBuyPvpNum(int n) { m_nBuyPvpNum = n; }
    int GetBuyPvpNum() const { return m_nBuyPvpNum; }

private:
    int m_nBuyCount = 0;
    int m_nSceneReset = 0;
    std::vector<int> m_vCostRune;
    int m_nThewPerBuy = 0;
    int m_nVipExp = 0;
    int m_nVipCount = 0;
    std::vector<int> m_vWordDes;
    int m_nBuyMoneyNum = 0;
    int m_nBuyPvpNum = 0;
    std::vector<int> m_vTouchGold;
    std::vector<int> m_vTouchGoldCount;
};
