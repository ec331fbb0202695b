#pragma once

#include "UI/framework/UIBase.h"

// The login screen (screen type 49).
class CLoginGameUI : public CUIBase
{
public:
    CLoginGameUI() = default;
};
