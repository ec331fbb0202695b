#pragma once

#include "UI/framework/UIBase.h"

// The owned cards (screen type 21).
class CCardPackageUI : public CUIBase
{
public:
    CCardPackageUI() = default;
};
