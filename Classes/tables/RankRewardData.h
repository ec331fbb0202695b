#pragma once

#include <vector>

#include "tables/TableBaseInfo.h"

// One item reward of a rank: item id and count.
struct PropStruct
{
    int nId = 0;
    int nCount = 0;
};

// One rank-reward row of topprize.tab: the ranks it covers (a range, or a share of the
// participants) and what it gives.
class CRankRewardData : public CTableBaseInfo
{
public:
    void SetRewardProp(const PropStruct& prop) { m_vProp.push_back(prop); }
    int GetPropSize() const { return static_cast<int>(m_vProp.size()); }
    // Pair i from 0; null outside.
    const PropStruct* GetRewardProp(int i) const;

    void SetRewardId(int n) { m_nRewardId = n; }
    int GetRewardId() const { return m_nRewardId; }
    // The ranking's sub-kind (an arena's stage id, or 6 for PvP).
    void SetType(int n) { m_nType = n; }
    int GetType() const { return m_nType; }
    void SetTop(float f) { m_fTop = f; }
    float GetTop() const { return m_fTop; }
    void SetBehind(float f) { m_fBehind = f; }
    float GetBehind() const { return m_fBehind; }
    void SetPrize2(int n) { m_nPrize2 = n; }
    int GetPrize2() const { return m_nPrize2; }
    void SetPrize3(int n) { m_nPrize3 = n; }
    int GetPrize3() const { return m_nPrize3; }
    void SetCredit(int n) { m_nCredit = n; }
    int GetCredit() const { return m_nCredit; }
    void SetUnit(int n) { m_nUnit = n; }
    int GetUnit() const { return m_nUnit; }
    // The ranking kind (2 arena, 6 PvP).
    void SetPrizeType(int n) { m_nPrizeType = n; }
    int GetPrizeType() const { return m_nPrizeType; }
    void SetMailId(int n) { m_nMailId = n; }
    int GetMailId() const { return m_nMailId; }
    void SetArenaMoney(int n) { m_nArenaMoney = n; }
    int GetArenaMoney() const { return m_nArenaMoney; }

private:
    int m_nRewardId = 0;
    int m_nType = 0;
    float m_fTop = 0.0f;
    float m_fBehind = 0.0f;
    int m_nPrize2 = 0;
    int m_nPrize3 = 0;
    int m_nCredit = 0;
    int m_nUnit = 0;
    int m_nPrizeType = 0;
    int m_nMailId = 0;
    int m_nArenaMoney = 0;
    std::vector<PropStruct> m_vProp;
};
