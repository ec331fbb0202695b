#pragma once

#include "UI/framework/UIBase.h"

// The hero choice of the character creation (screen type 66).
class CChoosePlayerUI : public CUIBase
{
public:
    CChoosePlayerUI() = default;
};
