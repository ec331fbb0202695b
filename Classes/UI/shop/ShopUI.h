#pragma once

#include "UI/framework/UIBase.h"

// The shops (screen type 31).
class CShopUI : public CUIBase
{
public:
    CShopUI() = default;
};
