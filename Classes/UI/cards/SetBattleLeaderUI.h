#pragma once

#include "UI/framework/UIBase.h"

// The line-up leader picker (screen type 29).
class CSetBattleLeaderUI : public CUIBase
{
public:
    CSetBattleLeaderUI() = default;
};
