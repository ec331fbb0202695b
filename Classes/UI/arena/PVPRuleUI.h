#pragma once

#include "UI/framework/UIBase.h"

// The PvP rules (screen type 149).
class CPVPRuleUI : public CUIBase
{
public:
    CPVPRuleUI() = default;
};
