#pragma once

#include "UI/framework/UIBase.h"

// The story dialogue (screen type 74).
class CPlotUI : public CUIBase
{
public:
    CPlotUI() = default;
};
