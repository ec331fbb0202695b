#pragma once

#include "UI/framework/UIBase.h"

// The tournament continue offer (screen type 105).
class CFinalContinueUI : public CUIBase
{
public:
    CFinalContinueUI() = default;
};
