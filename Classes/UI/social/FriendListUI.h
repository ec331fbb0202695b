#pragma once

#include "UI/framework/UIBase.h"

// The friend list (screen type 36).
class CFriendListUI : public CUIBase
{
public:
    CFriendListUI() = default;
};
