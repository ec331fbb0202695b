#pragma once

#include "UI/framework/UIBase.h"

// The arena line-up panel (screen type 91).
class CArenaBattleCardUI : public CUIBase
{
public:
    CArenaBattleCardUI() = default;
};
