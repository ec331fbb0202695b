#pragma once

#include "UIBase.h"

// The main screen's top and bottom bars (screen type 4).
class CMainUI : public CUIBase
{
public:
    CMainUI() = default;

    // The bars show the player's current gold and rune; their labels come with the bars'
    // controls.
    virtual void SetGold() {}
    virtual void SetRune() {}
};
