#pragma once

#include "UI/framework/UIBase.h"

// A hero's summary (screen type 109).
class CHeroAbstractUI : public CUIBase
{
public:
    CHeroAbstractUI() = default;
};
