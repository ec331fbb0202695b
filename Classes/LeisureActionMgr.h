#pragma once

// Idle motion of the monsters on their stand.
class CLeisureActionMgr
{
public:
    CLeisureActionMgr() = default;
};
