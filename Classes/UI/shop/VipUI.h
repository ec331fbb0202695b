#pragma once

#include "UI/framework/UIBase.h"

// The VIP screen (screen type 70).
class CVipUI : public CUIBase
{
public:
    CVipUI() = default;
};
