/*
 * Sets the shared picker to list kind 2 and passes a confirmed leader to the card UI helper.
 */
#include "UI/cards/SetBattleLeaderUI.h"

#include "cards/CardUIHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"

CSetBattleLeaderUI::CSetBattleLeaderUI()
    : CSetBattlePickUI(2, TAG_SLIDER, TAG_CRUSADE_TIP)
{
}

bool CSetBattleLeaderUI::ApplyChoice()
{
    return Logic() != nullptr && Logic()->GetCardUIHelper() != nullptr &&
           Logic()->GetCardUIHelper()->AfterClickSetLeader();
}
