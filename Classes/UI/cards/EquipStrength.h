#pragma once

#include "UI/framework/UIBase.h"

// The equipment strengthening (screen type 98).
class CEquipStrength : public CUIBase
{
public:
    CEquipStrength() = default;
};
