/*
 * Collects the effects of one skill use, one per element, and hands out pointers straight into the
 * vector, so growth past the reserved capacity would leave earlier pointers dangling.
 */
#include "battle/BattleData.h"

#include <cstddef>

namespace
{
// A skill has two elements; reserving them keeps the effect pointers of one use stable.
const std::size_t ELEMENT_COUNT = 2;
}

CBattleData::CBattleData(int nSkillId)
    : m_nSkillId(nSkillId)
{
    m_vEffects.reserve(ELEMENT_COUNT);
}

SAttackEffect* CBattleData::CreateSubEffect(int nElement)
{
    for (SAttackEffect& effect : m_vEffects)
    {
        if (effect.nElement == nElement)
            return &effect;
    }
    m_vEffects.emplace_back();
    m_vEffects.back().nElement = nElement;
    return &m_vEffects.back();
}

SAttackEffect* CBattleData::GetEffect(int i)
{
    // i counts in order of creation, not by element: if element 1 was created first, GetEffect(0)
    // returns it.
    if (i < 0 || static_cast<std::size_t>(i) >= m_vEffects.size())
        return nullptr;
    return &m_vEffects[static_cast<std::size_t>(i)];
}

const SAttackEffect* CBattleData::GetEffect(int i) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= m_vEffects.size())
        return nullptr;
    return &m_vEffects[static_cast<std::size_t>(i)];
}
