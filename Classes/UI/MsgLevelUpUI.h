#pragma once

#include "UIBase.h"

// The level-up popup (screen type 12).
class CMsgLevelUpUI : public CUIBase
{
public:
    CMsgLevelUpUI() = default;
};
