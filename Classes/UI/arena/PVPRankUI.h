#pragma once

#include "UI/framework/UIBase.h"

// The PvP ranking (screen type 141).
class CPVPRankUI : public CUIBase
{
public:
    CPVPRankUI() = default;
};
