#pragma once

#include "UIBase.h"

// A hero's summary (screen type 109).
class CHeroAbstractUI : public CUIBase
{
public:
    CHeroAbstractUI() = default;
};
