#pragma once

#include "UIBase.h"

// The touch trail (screen type 132): a full-screen overlay that builds its own root
// instead of reading a layout.
class CMouseMoveUI : public CUIBase
{
public:
    CMouseMoveUI() = default;

    // Binds the screen to a new layout of the design-resolution size.
    bool Init();
};
