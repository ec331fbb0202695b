#pragma once

#include "UIBase.h"

// The PvP rewards (screen type 150).
class CPVPRewardListUI : public CUIBase
{
public:
    CPVPRewardListUI() = default;
};
