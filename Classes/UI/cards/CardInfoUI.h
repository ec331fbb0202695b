#pragma once

#include "UI/framework/UIBase.h"

// A card's details (screen type 17).
class CCardInfoUI : public CUIBase
{
public:
    CCardInfoUI() = default;
};
