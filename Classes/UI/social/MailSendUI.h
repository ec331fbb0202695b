#pragma once

#include "UI/framework/UIBase.h"

// The mail form (screen type 42).
class CMailSendUI : public CUIBase
{
public:
    CMailSendUI() = default;
};
