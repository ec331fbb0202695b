#pragma once

#include "UIBase.h"

// The PvP rules (screen type 149).
class CPVPRuleUI : public CUIBase
{
public:
    CPVPRuleUI() = default;
};
