#pragma once

#include "UIBase.h"

// The player information panel (screen type 133).
class CPlayerInfoUI : public CUIBase
{
public:
    CPlayerInfoUI() = default;
};
