#pragma once

// The player's saved line-ups.
class CBattleQueueHelper
{
public:
    CBattleQueueHelper() = default;
};
