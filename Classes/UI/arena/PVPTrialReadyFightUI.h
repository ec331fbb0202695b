#pragma once

#include "UI/framework/UIBase.h"

// The crusade fight preparation (screen type 155).
class CPVPTrialReadyFightUI : public CUIBase
{
public:
    CPVPTrialReadyFightUI() = default;
};
