#pragma once

#include "UIBase.h"

// The load-fail panel (screen type 83).
class CLoadFailUI : public CUIBase
{
public:
    CLoadFailUI() = default;
};
