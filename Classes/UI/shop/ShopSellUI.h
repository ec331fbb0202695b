#pragma once

#include "UI/framework/UIBase.h"

// The shop sale (screen type 160).
class CShopSellUI : public CUIBase
{
public:
    CShopSellUI() = default;
};
