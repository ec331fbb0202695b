#pragma once

#include <map>

#include "quiz/ATSkillBase.h"

// Runs the skill of an answer talent that the player spends on the answer screen: the
// talent's record names the effect kind, and the skill registered for that kind does the work.
class CATSkillUseHelper
{
public:
    CATSkillUseHelper();
    ~CATSkillUseHelper();
    CATSkillUseHelper(const CATSkillUseHelper&) = delete;
    CATSkillUseHelper& operator=(const CATSkillUseHelper&) = delete;

    // A second skill for a kind is refused (and deleted, as the helper owns what it is given).
    bool RegisterSkillUser(EAnswerTalentEffect eKind, CATSkillBase* pSkill);
    CATSkillBase* GetSkillUser(EAnswerTalentEffect eKind) const;
    // Non-zero when the talent's skill was applied; 0 without the record or a skill.
    int UseSkill(int nTalentId);

    // The dynamic difficulty at which the easier-question talent was spent.
    void SetRememberedDiff(int nDiff) { m_nRememberedDiff = nDiff; }
    int GetRememberedDiff() const { return m_nRememberedDiff; }

private:
    std::map<EAnswerTalentEffect, CATSkillBase*> m_mapSkills;
    int m_nRememberedDiff = 0;
};
