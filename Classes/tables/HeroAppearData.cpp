/*
 * Finds a move by its number, counted from 1; the pointer holds only until the next
 * SetShowHeroRuleInfo, which may reallocate the vector.
 */
#include "tables/HeroAppearData.h"

const StructShowHeroRule* CHeroAppearData::GetShowHeroInfo(int i) const
{
    if (i < 1 || i > static_cast<int>(m_vRule.size()))
        return nullptr;
    return &m_vRule[i - 1];
}
