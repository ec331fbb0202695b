#pragma once

#include "UIBase.h"

// The system menu (screen type 61).
class CSystemUI : public CUIBase
{
public:
    CSystemUI() = default;
};
