#pragma once

#include "UIBase.h"

// The PvP result (screen type 159).
class CPVPOverUI : public CUIBase
{
public:
    CPVPOverUI() = default;
};
