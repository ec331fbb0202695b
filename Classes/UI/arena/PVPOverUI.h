#pragma once

#include "UI/framework/UIBase.h"

// The PvP result (screen type 159).
class CPVPOverUI : public CUIBase
{
public:
    CPVPOverUI() = default;
};
