#include "shop/RechargeLogic.h"

#include <string>

#include "Support/Utility.h"
#include "core/MsgCenterMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/RechargeInfo.h"
#include "tables/TableDataMgr.h"

void CRechargeLogic::FrameMove(float dt)
{
    (void)dt;
    // Polling starts with a recharge order; none is placed before the shop screens exist.
    if (!m_bPolling)
        return;
}

void CRechargeLogic::SetIntervalTime()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic == nullptr || pLogic->GetConfigMgr() == nullptr)
        return;
    std::string strIntervals = pLogic->GetConfigMgr()->GetString(EConfig_RechargeIntervals);
    if (strIntervals.empty())
        return;
    std::vector<std::string> vecParts;
    SplitString(strIntervals, vecParts, '|');
    m_vecIntervalTime.clear();
    for (const std::string& strPart : vecParts)
        m_vecIntervalTime.push_back(StringToFloat(strPart));
}

void CRechargeLogic::RefRechargeUI()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic == nullptr || pLogic->GetMsgCenterMgr() == nullptr)
        return;
    CMsgCenterMgr* pMsg = pLogic->GetMsgCenterMgr();
    pMsg->DispatchMsg("Recharge_ClearUI");
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pTables == nullptr)
        return;
    const CRechargeCom* pBought =
        CPlayer::m_pInstance != nullptr ? &CPlayer::m_pInstance->m_RechargeCom : nullptr;
    const int nCount = pTables->GetDataCount(TABLE_RECHARGE);
    for (int nPack = 0; nPack < nCount; ++nPack)
    {
        CRechargeInfo* pInfo = pTables->GetData<CRechargeInfo>(TABLE_RECHARGE, nPack);
        if (pInfo == nullptr || !pInfo->IsVisible())
            continue;
        const int nBought = pBought != nullptr ? pBought->GetRechargeTime(nPack) : 0;
        if (pInfo->GetBuyCount() < 1 || nBought < pInfo->GetBuyCount())
            pMsg->DispatchMsg("Recharge_PushRecharge", static_cast<void*>(pInfo));
    }
}
