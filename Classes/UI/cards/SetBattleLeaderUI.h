#pragma once

#include "UI/cards/SetBattlePickUI.h"

// The line-up leader picker (screen type 29).
class CSetBattleLeaderUI : public CSetBattlePickUI
{
public:
    static constexpr int TAG_SLIDER = 26;
    static constexpr int TAG_CRUSADE_TIP = 78;

    CSetBattleLeaderUI();

protected:
    bool ApplyChoice() override;
};
