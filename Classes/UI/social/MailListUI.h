#pragma once

#include "UI/framework/UIBase.h"

// The mail list (screen type 13).
class CMailListUI : public CUIBase
{
public:
    CMailListUI() = default;
};
