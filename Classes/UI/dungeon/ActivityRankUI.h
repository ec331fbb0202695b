#pragma once

#include "UI/framework/UIBase.h"

// The activity ranking (screen type 107).
class CActivityRankUI : public CUIBase
{
public:
    CActivityRankUI() = default;
};
