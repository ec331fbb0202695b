#pragma once

#include "UIBase.h"

// The settings (screen type 65).
class CSystemSetUI : public CUIBase
{
public:
    CSystemSetUI() = default;
};
