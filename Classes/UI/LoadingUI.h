#pragma once

#include "UIBase.h"

// The wait panel (screen type 59).
class CLoadingUI : public CUIBase
{
public:
    CLoadingUI() = default;
};
