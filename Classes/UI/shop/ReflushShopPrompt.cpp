/*
 * Answers the confirm button of a paid shop refresh: with enough money it first messages the shop
 * and then sends the request, otherwise it picks the way out by currency.
 */
#include "UI/shop/ReflushShopPrompt.h"

#include "UI/framework/MsgYesNoHelper.h"
#include "UI/shop/RechargePrompt.h"
#include "core/MsgCenterMgr.h"
#include "core/MsgParam.h"
#include "game/GameLogicMgr.h"
#include "shop/ShopHelper.h"
#include "shop/ShopSend.h"

void CReflushShopPrompt::OnClickConfirBtn()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic == nullptr)
        return;
    CShopHelper* pShop = pLogic->GetShopHelper();
    if (pShop != nullptr && pShop->CheckMoney(m_eCurrency, m_nCost))
    {
        if (CMsgCenterMgr* pMsgCenter = pLogic->GetMsgCenterMgr())
        {
            CMsgParam param;
            param.SetBool(false);
            pMsgCenter->DispatchMsg("Shop_SetCalcFlushTime", param);
        }
        CShopSend::RequestFlushGood(true, m_eShopType);
        return;
    }
    // A missing shop helper also ends up here and is handled like a shortage of money.
    if (m_eCurrency == CURRENCY_RUNE)
    {
        CRechargePrompt::ShowRuneShort();
        return;
    }
    if (pLogic->GetMsgYesNoHelper() != nullptr)
        pLogic->GetMsgYesNoHelper()->CloseMsgYesNoUI();
}
