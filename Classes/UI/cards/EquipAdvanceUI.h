#pragma once

#include "UI/framework/UIBase.h"

// The equipment advancement (screen type 99).
class CEquipAdvanceUI : public CUIBase
{
public:
    CEquipAdvanceUI() = default;
};
