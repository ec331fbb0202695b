#pragma once

// Talent effects of the line-up in a fight.
class CCardTalentEffMgr
{
public:
    CCardTalentEffMgr() = default;
};
