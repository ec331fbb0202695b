#pragma once

// Anger-full markers on the battle cards.
class CCardAngerEffMgr
{
public:
    CCardAngerEffMgr() = default;
};
