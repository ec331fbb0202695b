#pragma once

#include "quiz/ATSkillBase.h"

// Marks two wrong options of the question being answered.
class CATRemoveTwoWrong : public CATSkillBase
{
public:
    int UseSkill(int nTalentId) override;
};
