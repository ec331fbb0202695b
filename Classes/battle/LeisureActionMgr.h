#pragma once

// Idle motion of the monsters on their stand.
class CLeisureActionMgr
{
public:
    CLeisureActionMgr() = default;

    // Stops an enemy card's idle animation; no card has one before the stand plays them.
    void StopMobLeisure(int nPos) { (void)nPos; }
};
