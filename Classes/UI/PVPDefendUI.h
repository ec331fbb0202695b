#pragma once

#include "UIBase.h"

// The PvP defence line-up (screen type 142).
class CPVPDefendUI : public CUIBase
{
public:
    CPVPDefendUI() = default;
};
