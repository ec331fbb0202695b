#pragma once

#include "UI/framework/UIBase.h"

// The head panel. No screen type creates it; it keeps the base behaviour throughout.
class CHeadUI : public CUIBase
{
public:
    CHeadUI() = default;
};
