#pragma once

#include <map>

// The purchase count of each recharge pack.
class CRechargeCom
{
public:
    CRechargeCom() = default;

    // One more purchase of the pack; the first creates the count 1.
    void AddRechargeTime(int nPack) { ++m_mapRechargeTime[nPack]; }
    int GetRechargeTime(int nPack) const
    {
        auto it = m_mapRechargeTime.find(nPack);
        return it != m_mapRechargeTime.end() ? it->second : 0;
    }
    // The purchase count of a pack as the server reports it.
    void SetRechargeTime(int nPack, int nCount) { m_mapRechargeTime[nPack] = nCount; }
    void ClearRechargeTime() { m_mapRechargeTime.clear(); }

private:
    std::map<int, int> m_mapRechargeTime;
};
