#pragma once

#include "UI/framework/UIBase.h"

// The purchase confirmation of a shop (screen type 32).
class CShopBuyConfir : public CUIBase
{
public:
    CShopBuyConfir() = default;
};
