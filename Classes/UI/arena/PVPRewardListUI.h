#pragma once

#include "UI/framework/UIBase.h"

// The PvP rewards (screen type 150).
class CPVPRewardListUI : public CUIBase
{
public:
    CPVPRewardListUI() = default;
};
