#pragma once

#include "UIBase.h"

// The arena round ranking (screen type 90).
class CArenaRoundRankUI : public CUIBase
{
public:
    CArenaRoundRankUI() = default;
};
