#pragma once

#include "UI/framework/UIBase.h"

// The crusade rules (screen type 158).
class CCrusadeRuleUI : public CUIBase
{
public:
    CCrusadeRuleUI() = default;
};
