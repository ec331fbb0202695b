#pragma once

#include "UIBase.h"

// The account registration form (screen type 81).
class CLoginRegisterUI : public CUIBase
{
public:
    CLoginRegisterUI() = default;
};
