#pragma once

#include "UI/framework/UIBase.h"

// The gold touch item details (screen type 157).
class CTouchGoldItemInfoUI : public CUIBase
{
public:
    CTouchGoldItemInfoUI() = default;
};
