#pragma once

#include "UI/framework/UIBase.h"

// The hint to add a friend (screen type 67).
class CHintAddFriendUI : public CUIBase
{
public:
    CHintAddFriendUI() = default;
};
