#pragma once

#include "UI/framework/UIBase.h"

// The chat (screen type 145).
class CTalkUI : public CUIBase
{
public:
    CTalkUI() = default;
};
