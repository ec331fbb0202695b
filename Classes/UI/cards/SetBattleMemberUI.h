#pragma once

#include "UI/cards/SetBattlePickUI.h"

// The line-up member picker (screen type 53).
class CSetBattleMemberUI : public CSetBattlePickUI
{
public:
    static constexpr int TAG_SLIDER = 25;
    static constexpr int TAG_CRUSADE_TIP = 77;

    CSetBattleMemberUI();

    // A quick swipe redraws the member marks.
    void ListViewExCallBack(enumTurnPage eTurn) override;
    void IsShowSetMemberUI(bool bShow);

protected:
    bool ApplyChoice() override;
};
