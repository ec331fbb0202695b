#pragma once

#include "UI/framework/UIBase.h"

// The advancement result (screen type 103).
class CAdvanceSucUI : public CUIBase
{
public:
    CAdvanceSucUI() = default;
};
