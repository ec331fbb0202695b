#pragma once

#include "UIBase.h"

// The treasure box of a fight (screen type 30).
class CTreasureBoxUI : public CUIBase
{
public:
    CTreasureBoxUI() = default;
};
