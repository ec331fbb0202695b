#pragma once

#include "UIBase.h"

// The GM command panel (screen type 60).
class CGmUI : public CUIBase
{
public:
    CGmUI() = default;
};
