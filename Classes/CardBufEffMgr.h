#pragma once

// Buff icons on the battle cards.
class CCardBufEffMgr
{
public:
    CCardBufEffMgr() = default;
};
