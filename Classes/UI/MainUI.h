#pragma once

#include "UIBase.h"

// The main screen's top and bottom bars (screen type 4).
class CMainUI : public CUIBase
{
public:
    CMainUI() = default;
};
