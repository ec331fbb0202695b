#pragma once

#include "UI/framework/UIBase.h"

// The crusade sharing (screen type 163).
class COrdealShareUI : public CUIBase
{
public:
    COrdealShareUI() = default;
};
