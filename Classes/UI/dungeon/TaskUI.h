#pragma once

#include "UI/framework/UIBase.h"

// The tasks (screen type 79).
class CTaskUI : public CUIBase
{
public:
    CTaskUI() = default;
};
