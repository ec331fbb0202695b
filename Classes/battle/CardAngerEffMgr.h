#pragma once

#include <map>

// The anger-full effect on each hero whose anger has reached its anger skill's need: a
// touch on such a hero casts the skill.
class CCardAngerEffMgr
{
public:
    CCardAngerEffMgr() = default;

    // 51 for element 2, 52 for element 3, 50 otherwise.
    static int GetEffectID(int nElement);
    // The skill's anger need; 0 for a missing skill.
    static int GetSkillAngerNums(int nSkillId);
    void Add(int nPos, int nElement);
    void Delete(int nPos);
    bool FindPos(int nPos) const { return m_mapEffect.count(nPos) != 0; }
    void ClearAngerEffect();
    // Brings every hero's effect up to date with its anger and life.
    void ShowCardAngerEffect();

private:
    // Slot -> event id of its effect (the event manager owns the effect).
    std::map<int, int> m_mapEffect;
};
