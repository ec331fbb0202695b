#pragma once

#include "UI/framework/UIBase.h"

// The fight result screen (screen type 3).
class CFightOverUI : public CUIBase
{
public:
    CFightOverUI() = default;
};
