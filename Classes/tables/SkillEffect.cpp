/*
 * Creates, fills and reads the staging of a skill's elements. The element setters go through
 * Element, which checks the index and allocates the struct on first use, while GetElementEffect
 * never allocates. An element that no setter touched therefore stays null for readers.
 */
#include "tables/SkillEffect.h"

SSkillElementEffect* CSkillEffect::Element(int nElement)
{
    if (nElement < 0 || nElement >= ELEMENT_COUNT)
        return nullptr;
    if (!m_pElement[nElement])
        m_pElement[nElement].reset(new SSkillElementEffect());
    return m_pElement[nElement].get();
}

const SSkillElementEffect* CSkillEffect::GetElementEffect(int nElement) const
{
    if (nElement < 0 || nElement >= ELEMENT_COUNT)
        return nullptr;
    return m_pElement[nElement].get();
}

// Writes out one setter per use: SetShakeID(1, 7) fetches or creates element 1 and stores 7 in its
// nShakeId. Even a value of 0 creates the struct, so an element meant to stay null must not be set
// at all.
#define SKILL_ELEMENT_SETTER(NAME, TYPE, FIELD)                                                              \
    void CSkillEffect::NAME(int nElement, TYPE value)                                                        \
    {                                                                                                        \
        if (SSkillElementEffect* pElement = Element(nElement))                                               \
            pElement->FIELD = value;                                                                         \
    }

SKILL_ELEMENT_SETTER(SetFuncType, int, nFuncType)
SKILL_ELEMENT_SETTER(SetFuncEffectID, int, nEffectId)
SKILL_ELEMENT_SETTER(SetFuncActionID, int, nActionId)
SKILL_ELEMENT_SETTER(SetFuncActionTriggerTime, float, fActionTriggerTime)
SKILL_ELEMENT_SETTER(SetFuncEffectTriggerTime, float, fEffectTriggerTime)
SKILL_ELEMENT_SETTER(SetFuncEffectPos, int, nEffectPos)
SKILL_ELEMENT_SETTER(SetFuncSound, int, nSound)
SKILL_ELEMENT_SETTER(SetFuncSoundTriggerTime, float, fSoundTriggerTime)
SKILL_ELEMENT_SETTER(SetHitSecNums, int, nHitSecNums)
SKILL_ELEMENT_SETTER(SetShakeID, int, nShakeId)
SKILL_ELEMENT_SETTER(SetHideAttackEffect, bool, bHideAttackEffect)

#undef SKILL_ELEMENT_SETTER

void CSkillEffect::PushHitSecTime(int nElement, float f)
{
    // Leaves nHitSecNums alone; the count is set separately by SetHitSecNums.
    if (SSkillElementEffect* pElement = Element(nElement))
        pElement->vHitSecTimes.push_back(f);
}
