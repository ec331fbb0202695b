#pragma once

#include "UI/framework/UIBase.h"

// The server choice (screen types 50 and 113).
class CLoginSelectServerUI : public CUIBase
{
public:
    CLoginSelectServerUI() = default;
};
