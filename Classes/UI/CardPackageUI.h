#pragma once

#include "UIBase.h"

// The owned cards (screen type 21).
class CCardPackageUI : public CUIBase
{
public:
    CCardPackageUI() = default;
};
