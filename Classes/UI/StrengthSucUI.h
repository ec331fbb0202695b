#pragma once

#include "UIBase.h"

// The strengthening result (screen type 104).
class CStrengthSucUI : public CUIBase
{
public:
    CStrengthSucUI() = default;
};
