/*
 * Keeps the boss ids behind a slot check, so a slot outside 0 to 6 never reaches the array.
 */
#include "tables/FinalData.h"

CFinalData::CFinalData()
{
    for (int& n : m_nBoss)
        n = 0;
}

void CFinalData::SetBoss(int nSlot, int nBossId)
{
    if (nSlot < 0 || nSlot >= BOSS_COUNT)
        return;
    m_nBoss[nSlot] = nBossId;
}

int CFinalData::GetBoss(int nSlot) const
{
    if (nSlot < 0 || nSlot >= BOSS_COUNT)
        return 0;
    return m_nBoss[nSlot];
}
