#pragma once

#include "UI/framework/UIBase.h"

// The arena participants (screen type 87).
class CArenaParticipantUI : public CUIBase
{
public:
    CArenaParticipantUI() = default;
};
