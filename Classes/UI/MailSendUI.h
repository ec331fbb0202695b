#pragma once

#include "UIBase.h"

// The mail form (screen type 42).
class CMailSendUI : public CUIBase
{
public:
    CMailSendUI() = default;
};
