#pragma once

#include "UIBase.h"

// The answer activity (screen type 122).
class CAnswerActivityUI : public CUIBase
{
public:
    CAnswerActivityUI() = default;
};
