#pragma once

#include "UI/framework/UIBase.h"

// The tournament entry confirmation (screen type 101).
class CFinalConfirmUI : public CUIBase
{
public:
    CFinalConfirmUI() = default;

    // Redraws its line-up after a switch; it draws none yet.
    void RefreshBattleQueue() {}
};
