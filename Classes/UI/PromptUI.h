#pragma once

#include "UIBase.h"

// The prompt panel (screen type 154).
class CPromptUI : public CUIBase
{
public:
    CPromptUI() = default;
};
