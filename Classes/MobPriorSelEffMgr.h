#pragma once

// The priority-target marker on a monster.
class CMobPriorSelEffMgr
{
public:
    CMobPriorSelEffMgr() = default;
};
