#pragma once

#include "UI/framework/UIBase.h"

// The card reveal (screen type 78).
class CCardShowUI : public CUIBase
{
public:
    CCardShowUI() = default;
};
