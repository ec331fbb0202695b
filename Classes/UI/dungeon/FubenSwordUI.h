#pragma once

#include "UI/framework/UIBase.h"

// The sweep screen of a stage (screen type 77).
class CFubenSwordUI : public CUIBase
{
public:
    CFubenSwordUI() = default;
};
