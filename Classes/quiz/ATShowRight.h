#pragma once

#include "quiz/ATSkillBase.h"

// Marks the right option of the question being answered.
class CATShowRight : public CATSkillBase
{
public:
    int UseSkill(int nTalentId) override;
};
