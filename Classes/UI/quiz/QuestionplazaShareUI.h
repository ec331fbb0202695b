#pragma once

#include "UI/framework/UIBase.h"

// The question sharing of the plaza (screen type 129).
class CQuestionplazaShareUI : public CUIBase
{
public:
    CQuestionplazaShareUI() = default;
};
