#pragma once

#include "UI/framework/UIBase.h"

// The arena league promotion (screen type 118).
class CArenaLeaguePromoteUI : public CUIBase
{
public:
    CArenaLeaguePromoteUI() = default;
};
