#pragma once

#include "UIBase.h"

// The question plaza (screen type 96).
class CQuestionplazaUI : public CUIBase
{
public:
    CQuestionplazaUI() = default;
};
