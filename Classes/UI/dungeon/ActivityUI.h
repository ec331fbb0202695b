#pragma once

#include "UI/framework/UIBase.h"

// The activity list (screen type 9).
class CActivityUI : public CUIBase
{
public:
    CActivityUI() = default;
};
