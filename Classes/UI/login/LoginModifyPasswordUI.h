#pragma once

#include "UI/framework/UIBase.h"

// The password change form (screen type 82).
class CLoginModifyPasswordUI : public CUIBase
{
public:
    CLoginModifyPasswordUI() = default;
};
