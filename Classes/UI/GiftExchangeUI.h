#pragma once

#include "UIBase.h"

// The gift code exchange (screen type 161).
class CGiftExchangeUI : public CUIBase
{
public:
    CGiftExchangeUI() = default;
};
