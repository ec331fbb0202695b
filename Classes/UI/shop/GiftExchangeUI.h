#pragma once

#include "UI/framework/UIBase.h"

// The gift code exchange (screen type 161).
class CGiftExchangeUI : public CUIBase
{
public:
    CGiftExchangeUI() = default;
};
