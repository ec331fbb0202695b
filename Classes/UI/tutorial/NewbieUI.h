#pragma once

#include "UI/framework/UIBase.h"

// The tutorial overlay (screen type 76): builds its own root instead of reading a layout.
class CNewbieUI : public CUIBase
{
public:
    CNewbieUI() = default;

    // Binds the screen to a new full-screen layout.
    bool Init();
};
