#pragma once

#include "UI/framework/UIBase.h"

// The arena league (screen type 119).
class CArenaLeagueUI : public CUIBase
{
public:
    CArenaLeagueUI() = default;
};
