#pragma once

#include "UI/framework/UIBase.h"

// The sweep summary (screen type 115).
class CMopUpSucceedUI : public CUIBase
{
public:
    CMopUpSucceedUI() = default;
};
