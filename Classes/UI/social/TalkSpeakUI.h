#pragma once

#include "UI/framework/UIBase.h"

// The chat input (screen type 144).
class CTalkSpeakUI : public CUIBase
{
public:
    CTalkSpeakUI() = default;
};
