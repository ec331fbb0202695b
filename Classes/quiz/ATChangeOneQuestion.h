#pragma once

#include "quiz/ATSkillBase.h"

// Swaps the question being answered for another one.
class CATChangeOneQuestion : public CATSkillBase
{
public:
    int UseSkill(int nTalentId) override;
};
