#pragma once

// Attack-revise markers on the monsters.
class CMobAtkReviseEffectMgr
{
public:
    CMobAtkReviseEffectMgr() = default;

    // Stops every marker through the battle scene; no battle scene exists yet.
    void StopEffect() {}
};
