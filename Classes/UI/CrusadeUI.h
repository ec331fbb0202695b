#pragma once

#include "UIBase.h"

// The crusade ladder (screen type 151).
class CCrusadeUI : public CUIBase
{
public:
    CCrusadeUI() = default;
};
