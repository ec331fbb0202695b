#pragma once

#include "UIBase.h"

// The chat input (screen type 144).
class CTalkSpeakUI : public CUIBase
{
public:
    CTalkSpeakUI() = default;
};
