#pragma once

#include "UI/framework/UIBase.h"

// The crusade ladder (screen type 151).
class CCrusadeUI : public CUIBase
{
public:
    CCrusadeUI() = default;
};
