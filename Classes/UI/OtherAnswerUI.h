#pragma once

#include "UIBase.h"

// The opponent's answers (screen type 152).
class COtherAnswerUI : public CUIBase
{
public:
    COtherAnswerUI() = default;
};
