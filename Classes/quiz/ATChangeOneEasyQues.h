#pragma once

#include "quiz/ATSkillBase.h"

// Swaps the question being answered for an easier one.
class CATChangeOneEasyQues : public CATSkillBase
{
public:
    int UseSkill(int nTalentId) override;
};
