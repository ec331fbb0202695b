#include "tables/SceneStandData.h"

void CSceneStandData::SetRound(int nIndex, int nRate, int nStand)
{
    if (nIndex < 0 || nIndex >= ROUND_COUNT)
        return;
    m_round[nIndex].nRate = nRate;
    m_round[nIndex].nStand = nStand;
}

int CSceneStandData::GetRate(int nIndex) const
{
    return nIndex >= 0 && nIndex < ROUND_COUNT ? m_round[nIndex].nRate : 0;
}

int CSceneStandData::GetStand(int nIndex) const
{
    return nIndex >= 0 && nIndex < ROUND_COUNT ? m_round[nIndex].nStand : 0;
}
