#pragma once

#include "UIBase.h"

// Where a card or item comes from (screen type 56).
class CCardOriginSourceUI : public CUIBase
{
public:
    CCardOriginSourceUI() = default;
};
