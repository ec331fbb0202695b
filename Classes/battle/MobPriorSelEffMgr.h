#pragma once

// The priority-target marker on a monster.
class CMobPriorSelEffMgr
{
public:
    CMobPriorSelEffMgr() = default;

    // Stops the mark, or only when it is on the slot; no mark is shown before the battle
    // scene places it.
    void Stop() {}
    void Stop(int nPos) { (void)nPos; }
};
