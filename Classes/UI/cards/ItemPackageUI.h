#pragma once

#include "UI/framework/UIBase.h"

// The item bag (screen type 25).
class CItemPackageUI : public CUIBase
{
public:
    CItemPackageUI() = default;
};
