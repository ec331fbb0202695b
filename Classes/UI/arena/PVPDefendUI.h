#pragma once

#include "UI/framework/UIBase.h"

// The PvP defence line-up (screen type 142).
class CPVPDefendUI : public CUIBase
{
public:
    CPVPDefendUI() = default;
};
