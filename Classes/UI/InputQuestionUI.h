#pragma once

#include "UIBase.h"

// The question submission form (screen type 112).
class CInputQuestionUI : public CUIBase
{
public:
    CInputQuestionUI() = default;
};
