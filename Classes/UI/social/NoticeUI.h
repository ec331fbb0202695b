#pragma once

#include "UI/framework/UIBase.h"

// The scrolling notice bar (screen type 27).
class CNoticeUI : public CUIBase
{
public:
    CNoticeUI() = default;
};
