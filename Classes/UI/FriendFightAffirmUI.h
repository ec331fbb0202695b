#pragma once

#include "UIBase.h"

// The fight helper confirmation (screen type 39).
class CFriendFightAffirmUI : public CUIBase
{
public:
    CFriendFightAffirmUI() = default;
};
