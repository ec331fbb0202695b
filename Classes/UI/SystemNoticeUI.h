#pragma once

#include "UIBase.h"

// The system notice (screen type 63).
class CSystemNoticeUI : public CUIBase
{
public:
    CSystemNoticeUI() = default;
};
