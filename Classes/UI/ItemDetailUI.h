#pragma once

#include "UIBase.h"

// An item's details (screen type 26).
class CItemDetailUI : public CUIBase
{
public:
    CItemDetailUI() = default;
};
