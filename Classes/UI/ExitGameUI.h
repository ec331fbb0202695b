#pragma once

#include "UIBase.h"

// The exit dialog (screen type 135).
class CExitGameUI : public CUIBase
{
public:
    CExitGameUI() = default;
};
