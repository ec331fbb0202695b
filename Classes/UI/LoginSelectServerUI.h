#pragma once

#include "UIBase.h"

// The server choice (screen types 50 and 113).
class CLoginSelectServerUI : public CUIBase
{
public:
    CLoginSelectServerUI() = default;
};
