#pragma once

#include "quiz/ATSkillBase.h"

// Recolours the beads while they are being chosen.
class CATChangeBead : public CATSkillBase
{
public:
    int UseSkill(int nTalentId) override;
};
