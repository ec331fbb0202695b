#pragma once

#include "UI/framework/UIBase.h"

// The arena entry confirmation (screen type 95).
class CArenaConfirmUI : public CUIBase
{
public:
    CArenaConfirmUI() = default;

    // Redraws its line-up after a switch; it draws none yet.
    void RefreshBattleQueue() {}
};
