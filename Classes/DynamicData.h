#pragma once

// The player's numbers for the current login, addressed by slot. Slot 0 is the level.
class CDynamicData
{
public:
    CDynamicData() = default;

    int m_nLevel = 0;
};
