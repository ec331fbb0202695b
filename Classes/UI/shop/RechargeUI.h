#pragma once

#include "UI/framework/UIBase.h"

// The recharge screen (screen type 69).
class CRechargeUI : public CUIBase
{
public:
    CRechargeUI() = default;
};
