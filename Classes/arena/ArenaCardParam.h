#pragma once

// One card of an arena participant's line-up.
struct ArenaCardParam
{
    int m_nCardId = 0; // card table id, 0 for an empty position
    int m_nLevel = 0;
    int m_nStar = 0;
};
