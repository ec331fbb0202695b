#pragma once

#include "UI/framework/UIBase.h"

// The private chat (screen type 147).
class CTalkPrivateUI : public CUIBase
{
public:
    CTalkPrivateUI() = default;
};
