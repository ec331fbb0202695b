#pragma once

// Attack-revise markers on the monsters.
class CMobAtkReviseEffectMgr
{
public:
    CMobAtkReviseEffectMgr() = default;

    // Stops every marker through the battle scene; no battle scene exists yet.
    void StopEffect() {}
    // Shows or hides the mark of an enemy slot; no slot has one yet.
    void SetVisible(int nPos, bool bVisible)
    {
        (void)nPos;
        (void)bVisible;
    }
};
