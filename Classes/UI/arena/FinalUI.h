#pragma once

#include "UI/framework/UIBase.h"

// The tournament (screen type 102).
class CFinalUI : public CUIBase
{
public:
    CFinalUI() = default;
};
