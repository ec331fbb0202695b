#pragma once

#include "UIBase.h"

// The advancement result (screen type 103).
class CAdvanceSucUI : public CUIBase
{
public:
    CAdvanceSucUI() = default;
};
