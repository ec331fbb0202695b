#pragma once

#include "UI/framework/UIBase.h"

// The arena round ranking (screen type 90).
class CArenaRoundRankUI : public CUIBase
{
public:
    CArenaRoundRankUI() = default;
};
