#pragma once

#include "UI/framework/UIBase.h"

// The treasure box of a fight (screen type 30).
class CTreasureBoxUI : public CUIBase
{
public:
    CTreasureBoxUI() = default;
};
