/*
 * Fills and reads the indexed and list values of a stage, with the range checks in one place.
 * Drops, monsters and initial odds count from 1, bead odds from 0. An index out of range is
 * ignored on writing and gives a fixed default on reading.
 */
#include "tables/FubenBase.h"

CFubenBase::CFubenBase()
{
    for (int& n : m_nDrop)
        n = -1;
    for (int& n : m_nMonster)
        n = 0;
    // The first bead kind starts with all the odds, so a stage without its own setting reads 100,
    // 0, 0.
    SetBeadOdds(100, 0, 0);
}

void CFubenBase::AddBoss(int n)
{
    if (n <= 0)
        return;
    // The list is a shared value, so it is copied, extended and set again rather than changed in
    // place. SetBossList does this once for a whole list.
    std::vector<int> vBoss = m_boss.Get();
    vBoss.push_back(n);
    m_boss.Set(vBoss);
}

void CFubenBase::SetBossList(const std::vector<int>& vBoss)
{
    std::vector<int> vKept;
    vKept.reserve(vBoss.size());
    for (int n : vBoss)
    {
        if (n > 0)
            vKept.push_back(n);
    }
    m_boss.Set(vKept);
}

void CFubenBase::SetDrop(int nIndex, int nDrop)
{
    if (nIndex >= 1 && nIndex <= 4)
        m_nDrop[nIndex - 1] = nDrop;
}

int CFubenBase::GetDrop(int nIndex) const
{
    return nIndex >= 1 && nIndex <= 4 ? m_nDrop[nIndex - 1] : -1;
}

void CFubenBase::SetBeadOdds(int n1, int n2, int n3)
{
    m_nBeadOdds[0] = n1;
    m_nBeadOdds[1] = n2;
    m_nBeadOdds[2] = n3;
}

int CFubenBase::GetBeadOdds(int nIndex) const
{
    return nIndex >= 0 && nIndex < BEAD_ODDS_COUNT ? m_nBeadOdds[nIndex] : 0;
}

void CFubenBase::SetMonster(int nIndex, int nMonster)
{
    if (nIndex >= 1 && nIndex <= 4)
        m_nMonster[nIndex - 1] = nMonster;
}

int CFubenBase::GetMonster(int nIndex) const
{
    return nIndex >= 1 && nIndex <= 4 ? m_nMonster[nIndex - 1] : 0;
}

void CFubenBase::AddSweepDrop(int nItemId, int nNum)
{
    std::vector<int> vPairs = m_sweepDrops.Get();
    vPairs.push_back(nItemId);
    vPairs.push_back(nNum);
    m_sweepDrops.Set(vPairs);
}

void CFubenBase::SetInitBeadOdds(int nGroup, const std::vector<int16_t>& vOdds)
{
    if (nGroup >= 1 && nGroup <= INIT_ODDS_GROUPS)
        m_initBeadOdds[nGroup - 1].Set(vOdds);
}

const std::vector<int16_t>& CFubenBase::GetInitBeadOdds(int nGroup) const
{
    // Static because the method returns a reference, which must outlive the call.
    static const std::vector<int16_t> s_vEmpty;
    if (nGroup < 1 || nGroup > INIT_ODDS_GROUPS)
        return s_vEmpty;
    return m_initBeadOdds[nGroup - 1].Get();
}
