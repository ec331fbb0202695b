#pragma once

#include "UIBase.h"

// The PvP challenge confirmation (screen type 143).
class CPVPFightConfirUI : public CUIBase
{
public:
    CPVPFightConfirUI() = default;
};
