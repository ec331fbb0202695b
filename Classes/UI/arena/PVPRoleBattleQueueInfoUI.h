#pragma once

#include "UI/framework/UIBase.h"

// A PvP opponent's line-up (screen type 148).
class CPVPRoleBattleQueueInfoUI : public CUIBase
{
public:
    CPVPRoleBattleQueueInfoUI() = default;
};
