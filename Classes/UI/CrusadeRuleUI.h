#pragma once

#include "UIBase.h"

// The crusade rules (screen type 158).
class CCrusadeRuleUI : public CUIBase
{
public:
    CCrusadeRuleUI() = default;
};
