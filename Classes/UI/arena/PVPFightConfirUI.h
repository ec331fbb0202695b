#pragma once

#include "UI/framework/UIBase.h"

// The PvP challenge confirmation (screen type 143).
class CPVPFightConfirUI : public CUIBase
{
public:
    CPVPFightConfirUI() = default;
};
