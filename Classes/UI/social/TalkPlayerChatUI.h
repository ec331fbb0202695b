#pragma once

#include "UI/framework/UIBase.h"

// The chat with one player (screen type 146).
class CTalkPlayerChatUI : public CUIBase
{
public:
    CTalkPlayerChatUI() = default;
};
