#pragma once

#include "UI/framework/UIBase.h"

// The PvP entry (screen type 139).
class CPVPEnterUI : public CUIBase
{
public:
    CPVPEnterUI() = default;
};
