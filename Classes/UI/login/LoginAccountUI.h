#pragma once

#include "UI/framework/UIBase.h"

// The account form (screen type 51).
class CLoginAccountUI : public CUIBase
{
public:
    CLoginAccountUI() = default;
};
