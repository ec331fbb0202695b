#pragma once

#include "UI/framework/UIBase.h"

// The system notice (screen type 63): a plain layout screen, created hidden at start and
// kept; it binds nothing and keeps the base behaviour throughout.
class CSystemNoticeUI : public CUIBase
{
public:
    CSystemNoticeUI() = default;
};
