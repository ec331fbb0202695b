/*
 * Reads the polling intervals from configuration text, split at '|', into a list of floats; a
 * missing configuration or empty text leaves the current list unchanged.
 */
#include "RechargeLogic.h"

#include <string>

#include "ConfigMgr.h"
#include "GameLogicMgr.h"
#include "Utility.h"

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
    std::string strIntervals = pLogic->GetConfigMgr()->GetString(160);
    if (strIntervals.empty())
        return;
    std::vector<std::string> vecParts;
    SplitString(strIntervals, vecParts, '|');
    // Cleared only once new text is present, so a repeated call replaces the list instead of
    // extending it.
    m_vecIntervalTime.clear();
    for (const std::string& strPart : vecParts)
        m_vecIntervalTime.push_back(StringToFloat(strPart));
}
