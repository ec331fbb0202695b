#pragma once

#include "UIBase.h"

// The story dialogue (screen type 74).
class CPlotUI : public CUIBase
{
public:
    CPlotUI() = default;
};
