#pragma once

#include "UI/framework/UIBase.h"

// The monthly sign-in (screen type 33).
class CSignInUI : public CUIBase
{
public:
    CSignInUI() = default;
};
