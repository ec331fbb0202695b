#pragma once

#include "UIBase.h"

// The message box that shows one prompt object at a time (screen type 8).
class CMsgBoxYesNo : public CUIBase
{
public:
    CMsgBoxYesNo() = default;
};
