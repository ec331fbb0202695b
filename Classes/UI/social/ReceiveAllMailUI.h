#pragma once

#include "UI/framework/UIBase.h"

// The result of taking every mail attachment (screen type 15).
class CReceiveAllMailUI : public CUIBase
{
public:
    CReceiveAllMailUI() = default;
};
