#pragma once

#include "UI/framework/UIBase.h"

// The opponent's answers (screen type 152).
class COtherAnswerUI : public CUIBase
{
public:
    COtherAnswerUI() = default;
};
