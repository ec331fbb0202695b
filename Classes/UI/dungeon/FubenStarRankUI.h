#pragma once

#include "UI/framework/UIBase.h"

// The chapter star rewards (screen type 136).
class CFubenStarRankUI : public CUIBase
{
public:
    CFubenStarRankUI() = default;
};
