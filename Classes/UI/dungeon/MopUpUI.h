#pragma once

#include "UI/framework/UIBase.h"

// The sweep results (screen type 114).
class CMopUpUI : public CUIBase
{
public:
    CMopUpUI() = default;
};
