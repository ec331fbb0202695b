/*
 * Looks up one item reward by position; a later SetRewardProp may invalidate the pointer.
 */
#include "tables/RankRewardData.h"

const PropStruct* CRankRewardData::GetRewardProp(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_vProp.size()))
        return nullptr;
    return &m_vProp[i];
}
