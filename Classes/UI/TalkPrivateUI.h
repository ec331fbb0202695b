#pragma once

#include "UIBase.h"

// The private chat (screen type 147).
class CTalkPrivateUI : public CUIBase
{
public:
    CTalkPrivateUI() = default;
};
