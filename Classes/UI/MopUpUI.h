#pragma once

#include "UIBase.h"

// The sweep results (screen type 114).
class CMopUpUI : public CUIBase
{
public:
    CMopUpUI() = default;
};
