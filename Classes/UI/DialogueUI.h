#pragma once

#include "UIBase.h"

// The in-fight overlay: progress, round tips, boss entry and treasure box (screen type 2).
class CDialogueUI : public CUIBase
{
public:
    CDialogueUI() = default;
};
