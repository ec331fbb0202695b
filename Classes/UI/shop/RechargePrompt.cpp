/*
 * Leads a player who is short of rune to the recharge screen: one function puts up the prompt, the
 * other answers its confirm button by hiding the purchase screens and then opening that screen.
 */
#include "UI/shop/RechargePrompt.h"

#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"

namespace
{
// Screens that lead to a purchase and give way to the recharge screen.
const EUIType RECHARGE_HIDDEN_UI[] = {EUIType_TreasureBoxShowUI, EUIType_ShopBuyUI, EUIType_MopUpUI,
                                      EUIType_TouchGoldUI};
const EUIType RECHARGE_UI = EUIType_RechargeUI;
const int TEXT_RUNE_SHORT = 94;
} // namespace

void CRechargePrompt::OnClickConfirBtn()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    if (pUI == nullptr)
        return;
    for (EUIType eType : RECHARGE_HIDDEN_UI)
        pUI->HidePanelDirect(eType);
    pUI->ShowPanel(RECHARGE_UI);
}

void CRechargePrompt::ShowRuneShort()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    // Both checks come before Create, so no prompt is made that nothing would take over.
    if (pLogic == nullptr || pLogic->GetMsgYesNoHelper() == nullptr)
        return;
    CRechargePrompt* pRecharge = CRechargePrompt::Create(std::string());
    pRecharge->PromptParam(TEXT_RUNE_SHORT);
    pLogic->GetMsgYesNoHelper()->PromptInfo(pRecharge);
}
