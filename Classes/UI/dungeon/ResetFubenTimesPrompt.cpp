/*
 * Answers the confirm tap by pricing the next reset, then either sends the reset request or offers
 * the recharge.
 */
#include "UI/dungeon/ResetFubenTimesPrompt.h"

#include "UI/framework/MsgYesNoHelper.h"
#include "UI/shop/RechargePrompt.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "social/CommondSend.h"
#include "tables/GoldConsumeParam.h"
#include "tables/TableDataMgr.h"

void CResetFubenTimesPrompt::OnClickConfirBtn()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pPlayer == nullptr || pTables == nullptr)
        return;
    const CDynamicData* pData = pPlayer->GetDynamicData();
    // The slot counts the resets already bought: after 2 of them, row 3 has the price. Without
    // such a row the tap does nothing.
    const CGoldConsumeParam* pPrice = pTables->GetData<CGoldConsumeParam>(
        TABLE_GOLD_CONSUME, pData->GetSlot(CDynamicData::SLOT_FUBEN_RESET_BUY) + 1);
    if (pPrice == nullptr)
        return;
    // Rune equal to the price is enough.
    if (pData->GetRune() < pPrice->GetResetPrice())
    {
        CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
        if (pLogic == nullptr || pLogic->GetMsgYesNoHelper() == nullptr)
            return;
        CRechargePrompt::ShowRuneShort();
        return;
    }
    CCommondSend::ResetFubenTimes();
}
