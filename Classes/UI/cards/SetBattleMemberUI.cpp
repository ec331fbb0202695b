/*
 * Sets the shared picker to list kind 3 and passes a confirmed member to the card UI helper.
 */
#include "UI/cards/SetBattleMemberUI.h"

#include "cards/CardUIHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"

CSetBattleMemberUI::CSetBattleMemberUI()
    : CSetBattlePickUI(3, TAG_SLIDER, TAG_CRUSADE_TIP)
{
}

void CSetBattleMemberUI::ListViewExCallBack(enumTurnPage eTurn)
{
    // Other page turns are ignored; the helper is needed because it does the redrawing.
    if ((eTurn == TurnPage_QuickRight || eTurn == TurnPage_QuickLeft) && Logic() != nullptr &&
        Logic()->GetCardUIHelper() != nullptr)
        Logic()->GetCardUIHelper()->ShowSetMemberInfoUI();
}

void CSetBattleMemberUI::IsShowSetMemberUI(bool bShow)
{
    if (m_pRoot != nullptr)
        m_pRoot->setVisible(bShow);
}

bool CSetBattleMemberUI::ApplyChoice()
{
    return Logic() != nullptr && Logic()->GetCardUIHelper() != nullptr &&
           Logic()->GetCardUIHelper()->AfterClickSetMember();
}
