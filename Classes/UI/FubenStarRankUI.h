#pragma once

#include "UIBase.h"

// The chapter star rewards (screen type 136).
class CFubenStarRankUI : public CUIBase
{
public:
    CFubenStarRankUI() = default;
};
