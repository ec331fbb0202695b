#pragma once

#include "UI/framework/UIBase.h"

// The answer activity (screen type 122).
class CAnswerActivityUI : public CUIBase
{
public:
    CAnswerActivityUI() = default;
};
