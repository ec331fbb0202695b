/*
 * Stores a stage's rounds in a vector that grows only for an entry other than 0; reads past its
 * end give 0.
 */
#include "tables/SceneStandData.h"

#include <cstddef>

void CSceneStandData::SetRound(int nIndex, int nRate, int nStand)
{
    if (nIndex < 0 || nIndex >= ROUND_COUNT)
        return;
    const std::size_t nAt = static_cast<std::size_t>(nIndex);
    if (nAt >= m_vRound.size())
    {
        // Such a round already reads 0, so it needs no room.
        if (nRate == 0 && nStand == 0)
            return;
        // Setting round 4 first makes five entries, with rounds 0 to 3 reading 0.
        m_vRound.resize(nAt + 1);
    }
    m_vRound[nAt].nRate = nRate;
    m_vRound[nAt].nStand = nStand;
}

int CSceneStandData::GetRate(int nIndex) const
{
    return nIndex >= 0 && static_cast<std::size_t>(nIndex) < m_vRound.size()
               ? m_vRound[static_cast<std::size_t>(nIndex)].nRate
               : 0;
}

int CSceneStandData::GetStand(int nIndex) const
{
    return nIndex >= 0 && static_cast<std::size_t>(nIndex) < m_vRound.size()
               ? m_vRound[static_cast<std::size_t>(nIndex)].nStand
               : 0;
}
