#pragma once

#include "UIBase.h"

// The card feeding (screen type 94).
class CCardAddExpUI : public CUIBase
{
public:
    CCardAddExpUI() = default;
};
