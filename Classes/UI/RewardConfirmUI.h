#pragma once

#include "UIBase.h"

// The reward dialog (screen type 124).
class CRewardConfirmUI : public CUIBase
{
public:
    CRewardConfirmUI() = default;
};
