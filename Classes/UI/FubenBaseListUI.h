#pragma once

#include "UIBase.h"

// A dungeon chapter's stage list (screen type 45).
class CFubenBaseListUI : public CUIBase
{
public:
    CFubenBaseListUI() = default;
};
