#pragma once

#include "UI/framework/UIBase.h"

// The arena league ranking (screen type 120).
class CArenaLeagueRankUI : public CUIBase
{
public:
    CArenaLeagueRankUI() = default;
};
