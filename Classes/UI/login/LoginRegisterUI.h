#pragma once

#include "UI/framework/UIBase.h"

// The account registration form (screen type 81).
class CLoginRegisterUI : public CUIBase
{
public:
    CLoginRegisterUI() = default;
};
