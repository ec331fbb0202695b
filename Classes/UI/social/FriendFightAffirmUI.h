#pragma once

#include "UI/framework/UIBase.h"

// The fight helper confirmation (screen type 39).
class CFriendFightAffirmUI : public CUIBase
{
public:
    CFriendFightAffirmUI() = default;

    // Redraws its line-up after a switch to that saved line-up; it draws none yet.
    void ChangeBattleQueue(int nIndex) { (void)nIndex; }
};
