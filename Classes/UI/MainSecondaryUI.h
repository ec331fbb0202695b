#pragma once

#include "UIBase.h"

// The home panel (screen type 54).
class CMainSecondaryUI : public CUIBase
{
public:
    CMainSecondaryUI() = default;
};
