#pragma once

#include "UIBase.h"

// The recharge screen (screen type 69).
class CRechargeUI : public CUIBase
{
public:
    CRechargeUI() = default;
};
