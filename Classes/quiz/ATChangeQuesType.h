#pragma once

#include "quiz/ATSkillBase.h"

// Changes the beads' question classes while they are being chosen (class 0: a random class per bead).
class CATChangeQuesType : public CATSkillBase
{
public:
    int UseSkill(int nTalentId) override;
};
