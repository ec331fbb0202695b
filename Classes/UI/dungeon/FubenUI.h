#pragma once

#include "UI/framework/UIBase.h"

// The dungeon map (screen type 44).
class CFubenUI : public CUIBase
{
public:
    CFubenUI() = default;
};
