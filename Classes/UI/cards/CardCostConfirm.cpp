/*
 * Compares held gold with the cost on confirm: equal amounts pass, while a shortfall shows a tip
 * and sends nothing.
 */
#include "UI/cards/CardCostConfirm.h"

#include "UI/framework/PromptHelper.h"
#include "game/GameLogicMgr.h"

void CCardCostConfirm::OnClickConfirBtn()
{
    if (m_uHeld < m_uCost)
    {
        CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
        if (pLogic != nullptr && pLogic->GetPromptHelper() != nullptr)
            pLogic->GetPromptHelper()->PromptInfo(EPrompt_GoldShort);
        return;
    }
    SendRequest();
}
