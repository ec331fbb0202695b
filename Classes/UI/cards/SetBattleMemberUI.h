#pragma once

#include "UI/framework/UIBase.h"

// The line-up member picker (screen type 53).
class CSetBattleMemberUI : public CUIBase
{
public:
    CSetBattleMemberUI() = default;
};
