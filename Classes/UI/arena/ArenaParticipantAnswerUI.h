#pragma once

#include "UI/framework/UIBase.h"

// The arena participants' answers (screen type 110).
class CArenaParticipantAnswerUI : public CUIBase
{
public:
    CArenaParticipantAnswerUI() = default;
};
