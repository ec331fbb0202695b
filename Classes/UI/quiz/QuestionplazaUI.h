#pragma once

#include "UI/framework/UIBase.h"

// The question plaza (screen type 96).
class CQuestionplazaUI : public CUIBase
{
public:
    CQuestionplazaUI() = default;
};
