#pragma once

#include "UI/framework/UIBase.h"

// An activity's stage list (screen type 10).
class CActivityFubenListUI : public CUIBase
{
public:
    CActivityFubenListUI() = default;
};
