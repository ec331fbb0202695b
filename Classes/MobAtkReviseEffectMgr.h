#pragma once

// Attack-revise markers on the monsters.
class CMobAtkReviseEffectMgr
{
public:
    CMobAtkReviseEffectMgr() = default;
};
