#pragma once

#include "UI/framework/UIBase.h"

// A friend's details (screen type 40).
class CFriendInfoUI : public CUIBase
{
public:
    CFriendInfoUI() = default;
};
