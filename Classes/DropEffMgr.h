#pragma once

// Drop animations of a fight.
class CDropEffMgr
{
public:
    CDropEffMgr() = default;
};
