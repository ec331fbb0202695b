#pragma once

#include "UI/framework/UIBase.h"

// The PvP ladder (screen type 138).
class CPVPUI : public CUIBase
{
public:
    CPVPUI() = default;
};
