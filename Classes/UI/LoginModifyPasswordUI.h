#pragma once

#include "UIBase.h"

// The password change form (screen type 82).
class CLoginModifyPasswordUI : public CUIBase
{
public:
    CLoginModifyPasswordUI() = default;
};
