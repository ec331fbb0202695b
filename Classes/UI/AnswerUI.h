#pragma once

#include "UIBase.h"

// The answer screen of a fight (screen type 6).
class CAnswerUI : public CUIBase
{
public:
    CAnswerUI() = default;
};
