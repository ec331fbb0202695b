/*
 * Keeps the timer that asks the server for the recharge result, builds the web payment address,
 * and supplies the recharge page with its list and VIP numbers. StartUpdateRecharge switches the
 * timer on; FrameMove sends the requests and switches it off once the total time or the interval
 * list is used up. SetIntervalTime and SetTotleTime have to run first, since with an empty list or
 * a total of 0 the first frame ends the polling.
 */
#include "shop/RechargeLogic.h"

#include <string>

#include "Support/Log.h"
#include "Support/MD5.h"
#include "Support/UrlEncode.h"
#include "Support/Utility.h"
#include "core/MsgCenterMgr.h"
#include "core/Platform.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "shop/RechargeSend.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/GameConfigMgr.h"
#include "tables/RechargeInfo.h"
#include "tables/TableDataMgr.h"
#include "tables/ThewBuyParam.h"

namespace
{

// A format that came back empty was refused (the reader logged it) or is missing.
void LogUnbuilt(const CGameConfigMgr* pConfig, int nRow)
{
    // A row that has text failed while being filled, which the reader has logged already; only the
    // empty row still needs its line.
    if (!pConfig->GetString(nRow).empty())
        return;
    if (Log* pLog = Log::Current())
        pLog->WriteErrorLog("Recharge order: game-configuration row %d is empty, no payment page opened",
                            nRow);
}
} // namespace

void CRechargeLogic::FrameMove(float dt)
{
    if (!m_bUpdateRecharge)
        return;
    const float fInterval = GetIntervalTime(m_nIntervalIndex);
    // With intervals 5 and 10 and a total of 60, requests go out after about 5 and 15 seconds;
    // index 2 then yields 0 and polling ends. An interval of 0 or less inside the list ends it as
    // well. The index is left where it stands, so switching on again without ResetIntervalDate
    // would go on from there.
    if (m_fPassTime >= m_fTotleTime || fInterval <= 0.0f)
    {
        m_fPassTime = 0.0f;
        m_fIntervalPass = 0.0f;
        m_bUpdateRecharge = false;
        return;
    }
    if (m_fIntervalPass >= fInterval)
    {
        CRechargeSend::UpdateRecharge();
        m_fIntervalPass = 0.0f;
        ++m_nIntervalIndex;
    }
    // Time is added after the tests, so a frame's dt counts from the next call on.
    m_fPassTime += dt;
    m_fIntervalPass += dt;
}

void CRechargeLogic::ResetIntervalDate()
{
    m_nIntervalIndex = 0;
    m_fPassTime = 0.0f;
    m_fIntervalPass = 0.0f;
}

void CRechargeLogic::StartUpdateRecharge()
{
    ResetIntervalDate();
    SetUpdateRecharge(true);
}

// The 0 outside the list is also the end mark that FrameMove tests for.
float CRechargeLogic::GetIntervalTime(int nIndex) const
{
    return nIndex >= 0 && nIndex < static_cast<int>(m_vecIntervalTime.size())
               ? m_vecIntervalTime[static_cast<size_t>(nIndex)]
               : 0.0f;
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
    // A text such as "5|10|30" becomes 5, 10 and 30 seconds. The index is not reset, so polling
    // under way goes on at its old position in the new list.
    m_vecIntervalTime.clear();
    for (const std::string& strPart : vecParts)
        m_vecIntervalTime.push_back(StringToFloat(strPart));
}

void CRechargeLogic::RechargeOrder(const std::string& strOrder1, const std::string& strOrder2,
                                   const std::string& strOrder3)
{
    CGameLogicMgr* pLogic = Logic();
    const CGameConfigMgr* pConfig = pLogic != nullptr ? pLogic->GetGameConfigMgr() : nullptr;
    if (pConfig == nullptr)
        return;
    const int nGameId = pConfig->GetInt(EGameConfig_PayGameId);
    const int nServer = pConfig->GetInt(EGameConfig_AnalyticsServer);
    const int nChannel = pConfig->GetChannelInt(EChannelConfig_Channel);
    const std::string strDevice = CPlatform::GetInstance()->GetUniqueIdentifier();
    // The key signs the raw values; it is never logged, and the signed text is dropped here.
    std::string strSigned =
        pConfig->SprintfString(EGameConfig_PaySignFormat, strOrder1, strOrder2, nGameId, nServer, strOrder3,
                               nChannel, strDevice, pConfig->GetString(EGameConfig_PaymentKey));
    if (strSigned.empty())
    {
        LogUnbuilt(pConfig, EGameConfig_PaySignFormat);
        return;
    }
    const std::string strSign = MD5(strSigned).toString();
    // Has to follow the hash, as it overwrites the very text that was hashed.
    strSigned.assign(strSigned.size(), '\0');
    // The server's texts and the device id go into the address encoded, so none of them can
    // change its path or query.
    const std::string strUrl =
        pConfig->SprintfString(EGameConfig_PayUrlFormat, UrlEncode(strOrder1), UrlEncode(strOrder2), nGameId,
                               nServer, UrlEncode(strOrder3), nChannel, UrlEncode(strDevice), strSign);
    if (strUrl.empty())
    {
        LogUnbuilt(pConfig, EGameConfig_PayUrlFormat);
        return;
    }
    CPlatform::GetInstance()->JumpBrower(strUrl.c_str());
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
    // Without a player each count is taken as 0, so no visible pack is held back by its limit.
    const CRechargeCom* pBought =
        CPlayer::m_pInstance != nullptr ? &CPlayer::m_pInstance->m_RechargeCom : nullptr;
    const int nCount = pTables->GetDataCount(TABLE_RECHARGE);
    // The same number selects the table row and the purchase count. A pack with a limit of 1 that
    // was bought once is left out; a limit of 0 keeps it listed after any number of purchases.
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

int CRechargeLogic::GetCurLevelExp() const
{
    return ThePlayer() != nullptr ? ThePlayer()->GetDynamicData()->GetSlot(CDynamicData::SLOT_VIP_EXP) : 0;
}

int CRechargeLogic::GetCurLevelUpNeedExp() const
{
    // The -1 for a missing player or row becomes 0 percent in GetLevelPercent.
    if (ThePlayer() == nullptr)
        return -1;
    const CThewBuyParam* pVip =
        FindRecord<CThewBuyParam>(TABLE_BUY_THEW, ThePlayer()->GetDynamicData()->GetVipLevel());
    return pVip != nullptr ? pVip->GetVipExp() : -1;
}

int CRechargeLogic::GetLevelPercent(int nExp, int nGoal)
{
    if (nGoal <= 0 || nExp <= 0)
        return 0;
    // Widened because exp x 100 leaves the int range from 21474837 on. 333 of 1000 gives 33, and
    // 1500 of 1000 gives 150, which is cut to 100.
    const long long nPercent = static_cast<long long>(nExp) * 100 / nGoal;
    return nPercent > 100 ? 100 : static_cast<int>(nPercent);
}
