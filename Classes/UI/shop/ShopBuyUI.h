#pragma once

#include "UI/framework/UIBase.h"

// The shop purchase dialog (screen type 123).
class CShopBuyUI : public CUIBase
{
public:
    CShopBuyUI() = default;
};
