#pragma once

#include "UI/framework/UIBase.h"

// The strengthening result (screen type 104).
class CStrengthSucUI : public CUIBase
{
public:
    CStrengthSucUI() = default;
};
