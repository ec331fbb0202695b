#pragma once

// Talent effects of the line-up in a fight.
class CCardTalentEffMgr
{
public:
    CCardTalentEffMgr() = default;

    // The talent bonuses of an exchange; none is added before the talents are staged.
    void DeleteTalentSkill() {}
    void DelTalentSkillProp() {}
};
