#pragma once

// The player's dungeon progress. Stage and chapter progress arrives with the dungeon
// replies; until they fill it there is nothing to forget or to reset.
class CFubenMgr
{
public:
    CFubenMgr() = default;

    // Forgets all stage and chapter progress.
    void Reset() {}
    // Every stage's entries today back to 0.
    void ResetDayData() {}

    // Makes the dungeon map select the newest open chapter when it is shown.
    bool m_bJumpToNewest = false;
};
