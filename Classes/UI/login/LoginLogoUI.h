#pragma once

#include "UI/framework/UIBase.h"

// The logo shown at start (screen type 47).
class CLoginLogoUI : public CUIBase
{
public:
    CLoginLogoUI() = default;
};
