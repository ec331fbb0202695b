#include "UI/shop/RechargePrompt.h"

#include "UI/framework/MsgYesNoHelper.h"
#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"

namespace
{
// Screens that lead to a purchase and give way to the recharge screen.
const EUIType RECHARGE_HIDDEN_UI[] = {static_cast<EUIType>(37), static_cast<EUIType>(123),
                                      static_cast<EUIType>(114), static_cast<EUIType>(156)};
const EUIType RECHARGE_UI = static_cast<EUIType>(69);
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
    if (pLogic == nullptr || pLogic->GetMsgYesNoHelper() == nullptr)
        return;
    CRechargePrompt* pRecharge = CRechargePrompt::Create(std::string());
    pRecharge->PromptParam(TEXT_RUNE_SHORT);
    pLogic->GetMsgYesNoHelper()->PromptInfo(pRecharge);
}
