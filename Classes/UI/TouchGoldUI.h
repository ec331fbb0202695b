#pragma once

#include "UIBase.h"

// The gold touch (screen type 156).
class CTouchGoldUI : public CUIBase
{
public:
    CTouchGoldUI() = default;
};
