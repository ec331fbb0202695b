#pragma once

#include "UI/framework/UIBase.h"

class CFriendInfo;

// The arena entry confirmation (screen type 95).
class CArenaConfirmUI : public CUIBase
{
public:
    CArenaConfirmUI() = default;

    // Redraws its line-up after a switch; it draws none yet.
    void RefreshBattleQueue() {}
    // The line-up with this helper (null for none): the helper becomes the chosen one and
    // its card refills the helper card.
    void ShowBattleQueue(const CFriendInfo* pHelper);
};
