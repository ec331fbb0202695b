#pragma once

#include "UIBase.h"

// The tournament entry confirmation (screen type 101).
class CFinalConfirmUI : public CUIBase
{
public:
    CFinalConfirmUI() = default;
};
