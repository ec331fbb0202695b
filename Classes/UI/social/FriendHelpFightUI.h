#pragma once

#include "UI/framework/UIBase.h"

// The fight helper choice (screen type 38).
class CFriendHelpFightUI : public CUIBase
{
public:
    CFriendHelpFightUI() = default;
};
