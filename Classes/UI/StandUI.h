#pragma once

#include "UIBase.h"

// The battle scene with the hero and monster panels (screen type 5).
class CStandUI : public CUIBase
{
public:
    CStandUI() = default;

    // Called by the screen manager each time it makes sure the scene exists; the scene
    // holds nothing to close until its panels are built.
    void CloseStandUI() {}
    // Shows again what the revive offer hid (the hero panels, two scene panels and the
    // chosen-target marks); none are built yet. True.
    virtual bool OpenStandUI() { return true; }
};
