/*
 * Gives bounds-checked access to the parts of an effect combination.
 */
#include "tables/EffectCombin.h"

const CEffectCombin::SEffect* CEffectCombin::GetEffect(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_vEffect.size()))
        return nullptr;
    return &m_vEffect[i];
}
