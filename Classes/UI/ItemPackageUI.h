#pragma once

#include "UIBase.h"

// The item bag (screen type 25).
class CItemPackageUI : public CUIBase
{
public:
    CItemPackageUI() = default;
};
