/*
 * Turns one timing slot into a single debug log line with its type, elapsed time, start and end
 * ticks and both labels.
 */
#include "core/TimeBase.h"

#include "Support/Log.h"
#include "core/TimeLogData.h"
#include "game/GameLogicMgr.h"

void CTimeBase::LogTimeLogData(CTimeLogData* pData)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    // The log is reached through the root object, so without a root nothing is written.
    Log* pLog = pLogic != nullptr ? pLogic->GetLog() : nullptr;
    if (pData == nullptr || pLog == nullptr)
        return;
    // "时间" (time) and "描述" (description) in the GBK code page.
    pLog->WriteDebugLog("TimeLogType: %d, \xCA\xB1\xBC\xE4: %u , %u/%u \xC3\xE8\xCA\xF6: %s %s ",
                        pData->m_nType, pData->GetElapsed(), pData->m_uStartTime, pData->m_uEndTime,
                        pData->m_strStartLabel.c_str(), pData->m_strEndLabel.c_str());
}
