#pragma once

#include "UI/framework/UIBase.h"

// Where a card or item comes from (screen type 56).
class CCardOriginSourceUI : public CUIBase
{
public:
    CCardOriginSourceUI() = default;
};
