#pragma once

#include "UIBase.h"

// The shops (screen type 31).
class CShopUI : public CUIBase
{
public:
    CShopUI() = default;
};
