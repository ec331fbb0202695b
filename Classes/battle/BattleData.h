#pragma once

#include <vector>

// The result of one skill element of a skill use. The lists are not always parallel: a buff
// roll that failed adds a target and a 0 buff but no value, and buff changes add no value;
// the fight events read them as the function type says.
struct SAttackEffect
{
    int nType = 0;                // the function type applied; 3 also marks a buff that did not take
    int nElement = 0;             // 0 or 1, the skill element it comes from
    std::vector<int> vTargets;    // battle slots in the order they were handled
    std::vector<int> vValues;     // damage or heal per applied value
    std::vector<bool> vDied;      // per applied value: the target's health reached 0
    std::vector<float> vHpShares; // per applied value: health after the effect / maximum
    std::vector<int> vBuffs;      // buffs added or removed; 0 for a roll that failed
    bool bCritical = false;       // the last damage formula of this effect was critical
};

// One resolved skill use, kept by the fight flow until it has been staged. The hit
// multiplier of the use lives here, never in the skill's table record.
class CBattleData
{
public:
    explicit CBattleData(int nSkillId = 0);
    virtual ~CBattleData() = default;

    // The effect of that element, appended empty when the use has none yet. The pointer
    // stays valid while the use has at most two elements.
    SAttackEffect* CreateSubEffect(int nElement);
    // Null outside the list.
    SAttackEffect* GetEffect(int i);
    const SAttackEffect* GetEffect(int i) const;
    int GetEffectCount() const { return static_cast<int>(m_vEffects.size()); }
    const std::vector<SAttackEffect>& GetEffects() const { return m_vEffects; }

    int m_nCasterPos = 0; // battle slot of the caster
    int m_nSkillId = 0;
    bool m_bActive = false; // a monster's cooldown skill or an opponent card's anger skill
    int m_nHitNums = 1;     // hit multiplier the use's damage was multiplied by

private:
    std::vector<SAttackEffect> m_vEffects;
};
