#pragma once

#include "UI/framework/UIBase.h"

// A league participant's line-up (screen type 125).
class CArenaLeagueRankBattleQueueUI : public CUIBase
{
public:
    CArenaLeagueRankBattleQueueUI() = default;
};
