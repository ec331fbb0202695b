#pragma once

// Bind positions of fight effects on the screen and on cards.
class CPosMgr
{
public:
    CPosMgr() = default;
};
