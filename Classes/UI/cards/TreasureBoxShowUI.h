#pragma once

#include "UI/framework/UIBase.h"

// The treasure box's contents (screen type 37).
class CTreasureBoxShowUI : public CUIBase
{
public:
    CTreasureBoxShowUI() = default;
};
